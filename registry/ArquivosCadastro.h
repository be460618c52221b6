#pragma once
// Files that the registry's forms keep in the database: a stored file
// written back out for the desktop to open, and the pictures (photos,
// signatures) checked to decode as their names say before they are stored.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/StdCtrls.h"

namespace db {
class TQuery;
}

namespace cadastro {

// Writes the bytes into a folder of its own inside the temporary folder
// (only this user may enter it), under the last part of the stored name:
// no folder of the name reaches the disk. Gives the file's path.
QString GravaTemporario(const std::string& nome, const std::string& bytes);

// How a stored picture is read.
enum class TFormatoImagem { Bitmap, Jpeg };

// A photo's name holding "BMP" (in any letter case) is a bitmap, any other
// a JPEG.
TFormatoImagem FormatoFoto(const std::string& nome);
// A signature is a bitmap named ".bmp" or ".BMP" exactly.
bool NomeAssinatura(const std::string& nome);

// The picture, when the bytes are a whole picture of that format: empty,
// truncated or other content gives nothing.
std::optional<QImage> Decodifica(const QByteArray& bytes, TFormatoImagem formato);

// The whole file; nothing when it cannot be read.
std::optional<QByteArray> LeArquivo(const QString& caminho);

// The filter as the system writes it ("Bitmaps (*.bmp)|*.bmp|...") as Qt
// takes it; a pattern without a caption is named by its extension.
QStringList FiltrosArquivo(const std::string& filtro);
// An open dialog for one existing file (through the desktop seam), the
// default extension without its dot. Gives the chosen path, empty when
// cancelled.
QString EscolheArquivo(QWidget* pai, const char* nome, const std::string& filtro, const char* extensao = nullptr);

// The last part of a stored file name, with either separator; empty when
// nothing is left of it ("", a folder, "." or "..").
QString NomeSemPasta(const std::string& nome);
// The bytes written into the folder (made when missing) under the last
// part of the name, replacing a file of that name; no folder of the name
// reaches the disk. An empty last part is refused. Gives the file's path.
QString GravaNaPasta(const QString& pasta, const std::string& nome, const std::string& bytes);

// The picture shown for a stored file, double click to choose another.
class TImagemArquivo : public ui::TImage {
public:
    explicit TImagemArquivo(QWidget* pai);
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    // Shows the picture fitted to the box, or nothing.
    void Mostra(const std::optional<QImage>& imagem);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// A picture box of 160 by 160 in a group at the right of a page laid out on
// a grid, six rows from the given one.
TImagemArquivo* QuadroImagem(QWidget* pagina, const char* nome, const char* titulo, const char* nomeImagem,
                             int linha = 0);

// A person's photo and signature (ZEPRA_RH.FUNCIONARIO of the role row) and
// files (ZEPRA_RH.FUNCIONARIO_ARQUIVO of the entity's code), as the
// employee and third party forms keep them. Each write runs in whatever
// transaction is open on the connection.

// The photo from the file: a name of more than 30 characters is refused
// with its message; bytes that do not decode as the name says give "Erro ao
// Carregar Arquivo!"; both end in a silent abort with nothing stored.
void GravaFoto(double codigoFuncionario, const QString& caminho);
// The stored photo; nothing when none is stored. One that does not decode
// as its stored name says raises "Erro ao Carregar Arquivo!".
std::optional<QImage> LeFoto(double codigoFuncionario);
// The signature from the file: ".bmp" or ".BMP" holding a whole bitmap,
// else " Arquivo Bitmap(bmp) inválido! " and a silent abort. Gives the
// picture stored.
QImage GravaAssinatura(double codigoFuncionario, const QString& caminho);
// The stored signature; nothing when none or not a bitmap.
std::optional<QImage> LeAssinatura(double codigoFuncionario);

// The entity's files with their size in KB or MB (TAMANHO); condicao adds
// to the filter (empty: every file). Parameter :ID_FUNCIONARIO.
std::string SqlArquivos(const std::string& condicao = {});
// One file row for the entity's code: an empty file, or a picture's name
// over bytes that are no such picture, gives "Erro ao Carregar Arquivo!"
// and a silent abort, with nothing stored. As a picture (comoJpeg) the
// file must be a whole bitmap when its extension is "BMP" in capitals, else
// a whole JPEG, and is stored as CarregaImagemCampo stores it.
void AdicionaArquivo(double codigoEntidade, const QString& caminho, bool comoJpeg = false);
// The list's current file deleted on "Deseja excluir o arquivo?", written
// at once; false when nothing was deleted.
bool ExcluiArquivo(db::TQuery& arquivos);
// The stored file written out and handed to the desktop.
void AbreArquivo(const std::string& nome, const std::string& bytes);

} // namespace cadastro
