/*
 * Applies changes to whole trees of Qt widgets and moves data between a screen, the database and
 * files. Filhos and Composto define the tree walk shared by the locking and the check-box
 * routines: Filhos gives the next level and Composto says where to stop descending. Check-box
 * choices travel as INI text, built from the object names on saving, then read back through a
 * temporary file and LeIni on loading, so renaming a check box orphans its stored choice. Pictures
 * are checked and brought to JPEG bytes before they reach a field. Nothing is kept between calls,
 * and database and file errors reach the caller as exceptions.
 */
#include "frame/U_ZEPRA_Formulario.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>

#include <map>
#include <memory>

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/StdCtrls.h"

namespace {

// A compound control is one control: its inner edit or buttons are its own.
bool Composto(QWidget* w)
{
    // A base's client area scrolls the form's controls: it holds them, it
    // is none of them.
    if (auto* area = qobject_cast<QScrollArea*>(w);
        area && area->widget() && (area->widget()->objectName() == "Cliente" || area->property(ui::kAreaDeControles).toBool()))
        return false;
    // QScrollArea is itself a QAbstractScrollArea, so without the exception above a form's
    // scrolling area would count as one control and the controls inside it would never be reached.
    return qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
           qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w);
}

std::vector<QWidget*> Filhos(QWidget* w)
{
    std::vector<QWidget*> out;
    // A dialog can be a child of the widget yet be a window of its own; its controls belong to
    // another screen and are left out.
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow()) out.push_back(c);
    return out;
}

// The check boxes of the tree (data-aware ones are not the screen's choices).
void CaixasMarcacao(QWidget* w, std::vector<QCheckBox*>& out)
{
    for (QWidget* c : Filhos(w)) {
        if (auto* cb = qobject_cast<QCheckBox*>(c); cb && !qobject_cast<ui::TDBCheckBox*>(c)) out.push_back(cb);
        // Check boxes inside panels and group boxes are found by this descent, while one that a
        // grid or spin box uses internally is not collected.
        if (!Composto(c)) CaixasMarcacao(c, out);
    }
}

std::string Maiusculas(const std::string& s) { return rtl::UpperCase(rtl::Trim(s)); }

// Sections and keys without regard to letter case, as INI files are read.
using Ini = std::map<std::string, std::map<std::string, std::string>>;

// Turns INI text into a map of sections, each a map of keys to trimmed values. For example
// "[ckAtivo]", then "Checked=True", gives ini["CKATIVO"]["CHECKED"] = "True". Both names are
// upper-cased here, so lookups must use upper case too.
Ini LeIni(const std::string& texto)
{
    Ini ini;
    std::string secao;
    std::size_t i = 0;
    // The <= lets a last line without a line feed, or an empty text, pass through once; i then
    // becomes size + 1 and the loop ends.
    while (i <= texto.size()) {
        std::size_t fim = texto.find('\n', i);
        if (fim == std::string::npos) fim = texto.size();
        std::string linha = texto.substr(i, fim - i);
        i = fim + 1;
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        const std::string limpa = rtl::Trim(linha);
        if (limpa.empty() || limpa[0] == ';') continue;
        // A lone "[" fails this test because its last character is not "]", so the length passed
        // to substr below is at least 0.
        if (limpa.front() == '[' && limpa.back() == ']') {
            secao = Maiusculas(limpa.substr(1, limpa.size() - 2));
            // Enters the section even if no key follows; a repeated header continues the earlier
            // section.
            ini[secao];
            continue;
        }
        const std::size_t igual = linha.find('=');
        if (igual == std::string::npos) continue;
        // emplace keeps the first value when a key is repeated. Only the first "=" separates, so
        // "A=b=c" gives the value "b=c". Keys before any header go under the empty section name.
        ini[secao].emplace(Maiusculas(linha.substr(0, igual)), rtl::Trim(linha.substr(igual + 1)));
    }
    return ini;
}

// The run time's text-to-Boolean: "True"/"False" in any case, or a number.
bool TextoBooleano(const std::string& s, bool& valor)
{
    const std::string u = rtl::UpperCase(rtl::Trim(s));
    // The comma operator stores the value first and then returns true for "understood"; valor is
    // left untouched when the function returns false.
    if (u == "TRUE") return valor = true, true;
    if (u == "FALSE") return valor = false, true;
    double n = 0;
    // "0" gives false and any other number, such as "-1", gives true.
    if (rtl::TryStrToFloat(s, n)) return valor = (n != 0), true;
    return false;
}

// The system's 8-bit code page for the stored text; the names and values
// written are plain ASCII, other characters become '?'.
std::string ParaAnsi(const std::string& utf8)
{
    const QByteArray latin = QString::fromStdString(utf8).toLatin1();
    return std::string(latin.constData(), std::size_t(latin.size()));
}

std::string DeAnsi(const std::string& ansi)
{
    return QString::fromLatin1(ansi.data(), qsizetype(ansi.size())).toStdString();
}

} // namespace

// Changes the children of Container at every level but not Container itself, which must not be
// null. Earlier states are not remembered: enabling also enables a control that was disabled for a
// reason of its own.
void HabilitaControles(QWidget* Container, bool Habilita)
{
    const std::vector<QWidget*> controles = Filhos(Container);
    for (QWidget* c : controles) {
        if (!Composto(c) && !Filhos(c).empty()) HabilitaControles(c, Habilita);
        if (qobject_cast<ui::TDBText*>(c)) {
            continue; // shown only, like a label
        } else if (qobject_cast<ui::TEdit*>(c) || qobject_cast<ui::TDBEdit*>(c)) {
            // This branch must stay ahead of the general QLineEdit one, which would disable the
            // edit; a read-only edit still lets the user select and copy its text.
            static_cast<QLineEdit*>(c)->setReadOnly(!Habilita);
        } else if (qobject_cast<QLineEdit*>(c) || qobject_cast<QPlainTextEdit*>(c) || qobject_cast<QTextEdit*>(c)) {
            c->setEnabled(Habilita);
        } else if (qobject_cast<QPushButton*>(c) || qobject_cast<ui::TSpeedButton*>(c) ||
                   qobject_cast<ui::TRadioGroup*>(c) || qobject_cast<QCheckBox*>(c) ||
                   qobject_cast<QDateEdit*>(c) || qobject_cast<ui::TDBLookupComboBox*>(c) ||
                   qobject_cast<ui::TcxGrid*>(c)) {
            // Qt passes a disabled state down to child widgets, so a radio group takes its buttons
            // along. Plain panels match no branch here, otherwise disabling one would also disable
            // the read-only edits in it.
            c->setEnabled(Habilita);
        }
    }
}

bool RegistroAlterado(db::TQuery* Query)
{
    if (!Query || !Query->Active() || Query->IsEmpty()) return false;
    // In a state other than edit or insert neither branch below applies and the answer is false.
    const db::TDataSetState estado = Query->State();
    for (int i = 0; i < Query->FieldCount(); ++i) {
        db::TField& f = Query->Fields[i];
        if (estado == db::dsEdit) {
            if (f.AsVariant().AsString() != f.OldValue().AsString()) return true;
        } else if (estado == db::dsInsert) {
            // A field filled by code or by a default counts as well, not just what the user typed.
            if (!f.IsNull()) return true;
        }
    }
    return false;
}

void GravaPreferenciaUsuario(const std::string& Form, QWidget* Container)
{
    std::vector<QCheckBox*> caixas;
    CaixasMarcacao(Container, caixas);
    std::string ini;
    for (QCheckBox* cb : caixas)
        ini += "[" + cb->objectName().toStdString() + "]\r\nChecked=" + (cb->isChecked() ? "True" : "False") +
               "\r\n\r\n";
    const std::string preferencia = ParaAnsi(ini);

    auto q = std::make_unique<db::TQuery>("Data_Base");
    q->SQL.Add("UPDATE ZEPRA.PREFERENCIA_USUARIO");
    q->SQL.Add("SET PREFERENCIA = :PREFERENCIA");
    q->SQL.Add("WHERE USERNAME = USER");
    q->SQL.Add("AND FORM = :FORM");
    q->ParamByName("FORM").AsString(Form);
    q->ParamByName("PREFERENCIA").DataType(db::ftBlob);
    q->ParamByName("PREFERENCIA").AsString(preferencia);
    q->ExecSQL();
    // The update doubles as the test for an existing row, so a sequence number is drawn only when
    // a row has to be inserted.
    if (q->RowsAffected() > 0) return;

    // No row yet for this user and screen.
    const double id = ProximoSequencial("ZEPRA.SQ_PREFERENCIA_USUARIO");
    // Without this the INSERT lines would be appended to the UPDATE text.
    q->SQL.Clear();
    q->SQL.Add("INSERT INTO ZEPRA.PREFERENCIA_USUARIO (");
    q->SQL.Add("ID_PREFERENCIA_USUARIO,");
    q->SQL.Add("USERNAME,");
    q->SQL.Add("FORM,");
    q->SQL.Add("PREFERENCIA)");
    q->SQL.Add("VALUES (");
    q->SQL.Add(":ID_PREFERENCIA_USUARIO,");
    q->SQL.Add("USER,");
    q->SQL.Add(":FORM,");
    q->SQL.Add(":PREFERENCIA");
    q->SQL.Add(")");
    q->ParamByName("ID_PREFERENCIA_USUARIO").AsFloat(id);
    q->ParamByName("FORM").AsString(Form);
    q->ParamByName("PREFERENCIA").DataType(db::ftBlob);
    q->ParamByName("PREFERENCIA").AsString(preferencia);
    q->ExecSQL();
}

void LerPreferenciaUsuario(const std::string& Form, QWidget* Container)
{
    std::string bytes;
    {
        auto q = std::make_unique<db::TQuery>("Data_Base");
        q->SQL.Add("SELECT P.PREFERENCIA");
        q->SQL.Add("FROM ZEPRA.PREFERENCIA_USUARIO P");
        q->SQL.Add("WHERE P.USERNAME = USER");
        q->SQL.Add("AND P.FORM = :FORM");
        q->ParamByName("FORM").AsString(Form);
        q->Open();
        // With no row the text stays empty, the file is written empty and LeIni returns no
        // sections, so the loop below changes nothing.
        if (!q->IsEmpty()) bytes = q->FieldByName("PREFERENCIA").AsString();
    }

    // Form becomes part of a file name here, so it may hold only characters that the file system
    // accepts. The file is left in place afterwards.
    const QString arquivo = QString::fromStdString(PastaTemporaria() + Form + ".INI");
    QFile f(arquivo);
    // Truncate matters because a longer text from an earlier call would otherwise leave its tail
    // behind.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw rtl::Exception("Cannot create file \"" + arquivo.toStdString() + "\". " + f.errorString().toStdString());
    f.write(bytes.data(), qint64(bytes.size()));
    // Closing flushes the written bytes and allows the same object to be opened again for reading.
    f.close();
    if (!f.open(QIODevice::ReadOnly))
        throw rtl::Exception("Cannot open file \"" + arquivo.toStdString() + "\". " + f.errorString().toStdString());
    const QByteArray lido = f.readAll();
    const Ini ini = LeIni(DeAnsi(std::string(lido.constData(), std::size_t(lido.size()))));

    std::vector<QCheckBox*> caixas;
    CaixasMarcacao(Container, caixas);
    for (QCheckBox* cb : caixas) {
        auto secao = ini.find(Maiusculas(cb->objectName().toStdString()));
        if (secao == ini.end()) continue;
        auto valor = secao->second.find("CHECKED");
        if (valor == secao->second.end()) continue;
        bool marcado = false;
        // A value that is no Boolean leaves this check box alone.
        if (TextoBooleano(valor->second, marcado)) cb->setChecked(marcado);
    }
}

void CarregaImagemCampo(db::TQuery& DataSet, const std::string& Campo, const std::string& Arquivo)
{
    // Returns before the file is touched, so outside edit and insert even a missing file raises
    // nothing.
    if (DataSet.State() != db::dsEdit && DataSet.State() != db::dsInsert) return;
    DataSet.FieldByName(Campo).AsString(ImagemJpeg(Arquivo));
}

std::string ImagemJpeg(const std::string& Arquivo)
{
    const QString nome = QString::fromStdString(Arquivo);
    // The suffix alone picks the format: "foto.bmp" is read as a bitmap, and everything else,
    // including a name without suffix, as a JPEG.
    const bool bitmap = rtl::UpperCase(QFileInfo(nome).suffix().toStdString()) == "BMP";
    QImageReader leitor(nome, bitmap ? "BMP" : "JPEG");
    leitor.setDecideFormatFromContent(false);
    QImage imagem = leitor.read();
    // Decoding a JPEG serves only as a check that it is readable; the decoded picture is then
    // dropped and the file's own bytes are returned, which avoids a second lossy compression.
    if (imagem.isNull())
        throw rtl::Exception(bitmap ? "Bitmap image is not valid" : "JPEG error #" + leitor.errorString().toStdString());
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (bitmap) {
        if (!imagem.save(&buffer, "JPEG")) throw rtl::Exception("JPEG error: the bitmap could not be compressed");
    } else {
        // A JPEG file goes in as it is.
        QFile f(nome);
        if (!f.open(QIODevice::ReadOnly)) throw rtl::Exception("Cannot open file \"" + Arquivo + "\"");
        jpeg = f.readAll();
    }
    return std::string(jpeg.constData(), std::size_t(jpeg.size()));
}

std::string PastaTemporaria()
{
    // The slash is added before the conversion so that on Windows it turns into a backslash like
    // the rest of the path.
    return QDir::toNativeSeparators(QDir::tempPath() + "/").toStdString();
}
