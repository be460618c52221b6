#pragma once
// The screen services of unit U_ZEPRA: locking a screen part's controls,
// the unsaved-change test of an edit screen, the user's check-box choices
// kept in ZEPRA.PREFERENCIA_USUARIO, a picture file into a picture field,
// and the temporary folder.
#include <QWidget>

#include <string>

#include "platform/db/Query.h"

// Edits (plain and data-aware) become read-only, memos, buttons, check
// boxes, radio groups, date and amount edits, lookup combo boxes and
// advanced grids are disabled or enabled; labels, panels, group boxes,
// combo boxes, data grids and the edits that only show a value stay as
// they are. Containers are walked first.
void HabilitaControles(QWidget* Container, bool Habilita);

// True when the current record has a change not yet saved: a large-object
// field changed, a field of an edited row whose text differs from its old
// text, or a non-null field of an inserted row. False for nothing, a
// closed query or one without rows.
bool RegistroAlterado(db::TQuery* Query);

// The checked state of every check box in the container's tree, as INI text
// ("[Name]" / "Checked=True"), stored for the database user and the key.
void GravaPreferenciaUsuario(const std::string& Form, QWidget* Container);
// Gives back what GravaPreferenciaUsuario stored; a key with nothing stored
// leaves every check box as it is. The text passes through the file
// PastaTemporaria() + Form + ".INI".
void LerPreferenciaUsuario(const std::string& Form, QWidget* Container);

// Only while the dataset edits or inserts: the picture file, a bitmap
// (".BMP" in any letter case) turned into a JPEG or a JPEG as it is, into
// the named field.
void CarregaImagemCampo(db::TQuery& DataSet, const std::string& Campo, const std::string& Arquivo);
// The picture file as CarregaImagemCampo stores it.
std::string ImagemJpeg(const std::string& Arquivo);

// The system's temporary folder, with a final separator.
std::string PastaTemporaria();
