/*
 * Moves pictures and attachments between files on disk and the employee tables. On the way in, a
 * path is read whole into memory, checked where its name or the caller says it is a picture, and
 * only then bound to an UPDATE or INSERT. On the way out, stored bytes are either decoded for
 * display or written to a file for the desktop. The storing functions refuse bad input through one
 * helper that shows a message and aborts, so their SQL runs only after the checks pass. Deletion
 * works on the caller's open query, the other writes on a query of their own.
 */
#include "registry/ArquivosCadastro.h"

#include <QBuffer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>

#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Shell.h"

namespace cadastro {
namespace {

constexpr const char* kAlias = "Data_Base";
constexpr const char* kErroCarregar = "Erro ao Carregar Arquivo!";

// Leaves by the exception Abort raises and never returns, so callers may dereference an optional
// right after a test that ends here.
[[noreturn]] void Recusa(const char* mensagem, ui::TMsgDlgType icone)
{
    ui::MessageDlg(mensagem, icone, {ui::mbOK});
    rtl::Abort();
}

// The size is passed both ways, so zero bytes inside a picture or document do not cut it short.
std::string Bytes(const QByteArray& b) { return std::string(b.constData(), std::size_t(b.size())); }
QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

// What a digital file's name says it holds, when it is a picture.
std::optional<TFormatoImagem> FormatoPeloNome(const QString& nome)
{
    // Case does not matter: "Foto.JPG" is a JPEG. "contrato.pdf" gives nothing, which lets
    // AdicionaArquivo store it without decoding.
    const QString sufixo = QFileInfo(nome).suffix().toLower();
    if (sufixo == "bmp") return TFormatoImagem::Bitmap;
    if (sufixo == "jpg" || sufixo == "jpeg") return TFormatoImagem::Jpeg;
    return std::nullopt;
}


// A JPEG ends with its end-of-image marker after the last scan: a file cut
// short decodes to a grey tail without it.
bool JpegInteiro(const QByteArray& b)
{
    if (!b.startsWith("\xFF\xD8")) return false;
    // The search starts from the last scan so that the end marker of a thumbnail embedded earlier
    // does not count. With no scan lastIndexOf gives -1 and the file is refused; bytes after the
    // end marker are accepted.
    const qsizetype scan = b.lastIndexOf("\xFF\xDA");
    return scan > 0 && b.indexOf("\xFF\xD9", scan) > scan;
}

// A bitmap file holds at least the size its header gives.
bool BitmapInteiro(const QByteArray& b)
{
    // The length test comes first because the size field is read from bytes 2 to 5 below.
    if (b.size() < 26 || !b.startsWith("BM")) return false;
    const auto* u = reinterpret_cast<const unsigned char*>(b.constData());
    // The size is stored lowest byte first and is put together by hand, whatever the machine's own
    // order: 36 04 01 00 in hexadecimal gives 54 + 1024 + 65536 = 66614. A file longer than that
    // still passes, a shorter one does not.
    const quint32 tamanho = quint32(u[2]) | quint32(u[3]) << 8 | quint32(u[4]) << 16 | quint32(u[5]) << 24;
    return tamanho <= quint32(b.size());
}

} // namespace

QString GravaTemporario(const std::string& nome, const std::string& bytes)
{
    // Each call gets a new folder, the X's replaced by a unique part, so two attachments of the
    // same name never meet. The text is joined to PastaTemporaria() as it is, so the separator
    // must come from there.
    QTemporaryDir pasta(QString::fromStdString(PastaTemporaria()) + "quarion-anexo-XXXXXX");
    if (!pasta.isValid()) throw rtl::Exception("Não foi possível criar a pasta do anexo.");
    // The file has to outlive this function, since another program opens it after the return; the
    // folder is therefore left in place.
    pasta.setAutoRemove(false);
    QString base = NomeSemPasta(nome);
    if (base.isEmpty()) base = "anexo";
    QFile arquivo(pasta.filePath(base));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw rtl::Exception("Não foi possível gravar o anexo " + arquivo.fileName().toStdString() + ".");
    // A file nobody may run: what opens it is the desktop's program for its type.
    arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The flush is tested too: write may only fill the buffer, and a full disk would then show up
    // here.
    if (arquivo.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !arquivo.flush())
        throw rtl::Exception("Não foi possível gravar o anexo " + arquivo.fileName().toStdString() + ".");
    arquivo.close();
    return arquivo.fileName();
}

TFormatoImagem FormatoFoto(const std::string& nome)
{
    // The whole name is searched, not just the extension, so "bmp_01.jpg" counts as a bitmap.
    // GravaFoto and LeFoto both decide through this function; changing the rule could make photos
    // already stored unreadable.
    return rtl::UpperCase(nome).find("BMP") != std::string::npos ? TFormatoImagem::Bitmap : TFormatoImagem::Jpeg;
}

bool NomeAssinatura(const std::string& nome)
{
    const QString sufixo = QFileInfo(QString::fromStdString(nome)).suffix();
    return sufixo == "bmp" || sufixo == "BMP";
}

std::optional<QImage> Decodifica(const QByteArray& bytes, TFormatoImagem formato)
{
    const bool bitmap = formato == TFormatoImagem::Bitmap;
    // Completeness is tested before decoding because the reader can return a picture for a file
    // cut short. A PNG renamed to ".bmp" also stops here, on its first bytes.
    if (bitmap ? !BitmapInteiro(bytes) : !JpegInteiro(bytes)) return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leitor(&buffer, bitmap ? "BMP" : "JPEG");
    leitor.setDecideFormatFromContent(false);
    QImage imagem = leitor.read();
    if (imagem.isNull()) return std::nullopt;
    return imagem;
}

std::optional<QByteArray> LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    // An empty file opens normally and gives an empty array, not nothing, so a caller that minds
    // has to test for it.
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

QStringList FiltrosArquivo(const std::string& filtro)
{
    // "caption|patterns|caption|patterns": Qt takes the captions, whose
    // patterns the system writes inside them; a pattern without a caption
    // is named by its extension.
    const QStringList partes = QString::fromStdString(filtro).split('|');
    QStringList filtros;
    // Captions and patterns are taken in pairs; a last part without a partner is dropped, and an
    // empty filter gives an empty list.
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString nome = partes[i].trimmed();
        if (nome.isEmpty()) nome = QString(partes[i + 1]).remove("*.").replace(';', ' ');
        // A caption that already has a parenthesis is kept. For "|*.jpg;*.jpeg" the name becomes
        // "jpg jpeg" and the result "jpg jpeg (*.jpg *.jpeg)", as Qt separates patterns with
        // spaces.
        filtros << QString(nome.contains('(') ? nome : nome + " (" + partes[i + 1] + ")").replace(';', ' ').simplified();
    }
    return filtros;
}

QString EscolheArquivo(QWidget* pai, const char* nome, const std::string& filtro, const char* extensao)
{
    return ui::EscolheArquivo(pai, nome, FiltrosArquivo(filtro), extensao ? QString(extensao) : QString());
}

QString NomeSemPasta(const std::string& nome)
{
    // Backslashes are turned first because Qt does not treat them as separators on every system:
    // "C:\fotos\ana.bmp" gives "ana.bmp".
    QString base = QFileInfo(QString::fromStdString(nome).replace('\\', '/')).fileName();
    // Joined to a folder, these two would name the folder itself or its parent instead of a file.
    if (base == "." || base == "..") base.clear();
    return base;
}

QString GravaNaPasta(const QString& pasta, const std::string& nome, const std::string& bytes)
{
    const QString base = NomeSemPasta(nome);
    if (base.isEmpty()) throw rtl::Exception("Nome de arquivo vazio.");
    if (!QDir().mkpath(pasta)) throw rtl::Exception("Não foi possível criar a pasta " + pasta.toStdString() + ".");
    QFile arquivo(QDir(pasta).filePath(base));
    // The steps run left to right and stop at the first failure. Opening already empties a file of
    // the same name, before the new bytes are written.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        arquivo.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !arquivo.flush())
        throw rtl::Exception("Não foi possível gravar o arquivo " + arquivo.fileName().toStdString() + ".");
    arquivo.close();
    return arquivo.fileName();
}

TImagemArquivo::TImagemArquivo(QWidget* pai) : ui::TImage(pai)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
}

void TImagemArquivo::Mostra(const std::optional<QImage>& imagem)
{
    if (!imagem) {
        clear();
        return;
    }
    // The scaling uses the box's size at this moment, so the size must be set before a picture is
    // shown. In a box of 160 by 160 a picture of 800 by 400 becomes 160 by 80.
    setPixmap(QPixmap::fromImage(imagem->scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Qt delivers the first press of a double click here as well, so with both handlers set OnClick
// runs before OnDblClick.
void TImagemArquivo::mousePressEvent(QMouseEvent*)
{
    if (OnClick) ui::Guard(this, [this] { OnClick(); });
}

void TImagemArquivo::mouseDoubleClickEvent(QMouseEvent*)
{
    if (OnDblClick) ui::Guard(this, [this] { OnDblClick(); });
}

TImagemArquivo* QuadroImagem(QWidget* pagina, const char* nome, const char* titulo, const char* nomeImagem, int linha)
{
    // The page owns the group and the group owns the picture box; the caller gets a pointer it
    // must not delete.
    auto* grupo = new QGroupBox(QString::fromUtf8(titulo), pagina);
    grupo->setObjectName(nome);
    auto* v = new QVBoxLayout(grupo);
    auto* imagem = new TImagemArquivo(grupo);
    imagem->setObjectName(nomeImagem);
    imagem->setFixedSize(160, 160);
    v->addWidget(imagem);
    // The cast is unchecked: the page must already have a QGridLayout.
    static_cast<QGridLayout*>(pagina->layout())->addWidget(grupo, linha, 4, 6, 1, Qt::AlignTop);
    return imagem;
}

void GravaFoto(double codigoFuncionario, const QString& caminho)
{
    const QString nome = QFileInfo(caminho).fileName();
    // Counted in QString characters, so an accented letter normally counts once although it takes
    // two bytes in UTF-8.
    if (nome.size() > 30)
        Recusa("O nome do arquivo não pode ter mais que trinta caracteres!", ui::mtInformation);
    const std::optional<QByteArray> bytes = LeArquivo(caminho);
    if (!bytes || !Decodifica(*bytes, FormatoFoto(nome.toStdString()))) Recusa(kErroCarregar, ui::mtError);
    db::TQuery u(kAlias);
    u.SQL.Add("UPDATE ZEPRA_RH.FUNCIONARIO SET");
    u.SQL.Add("FOTO = :FOTO,");
    u.SQL.Add("NOME_ARQUIVO_FOTO = :NOME_ARQUIVO_FOTO");
    u.SQL.Add("WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO");
    // The file's own bytes are stored; the decoded picture served only as the check.
    u.ParamByName("FOTO").AsString(Bytes(*bytes));
    u.ParamByName("FOTO").DataType(db::ftBlob);
    u.ParamByName("NOME_ARQUIVO_FOTO").AsString(nome.toStdString());
    u.ParamByName("CODIGO_FUNCIONARIO").AsFloat(codigoFuncionario);
    u.ExecSQL();
}

std::optional<QImage> LeFoto(double codigoFuncionario)
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT FOTO, NOME_ARQUIVO_FOTO FROM ZEPRA_RH.FUNCIONARIO");
    q.SQL.Add("WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO");
    q.ParamByName("CODIGO_FUNCIONARIO").AsFloat(codigoFuncionario);
    q.Open();
    if (q.IsEmpty() || q.FieldByName("FOTO").IsNull()) return std::nullopt;
    std::optional<QImage> imagem =
        Decodifica(Bytes(q.FieldByName("FOTO").AsString()), FormatoFoto(q.FieldByName("NOME_ARQUIVO_FOTO").AsString()));
    if (!imagem) throw rtl::Exception(kErroCarregar);
    return imagem;
}

QImage GravaAssinatura(double codigoFuncionario, const QString& caminho)
{
    constexpr const char* kInvalido = " Arquivo Bitmap(bmp) inválido! ";
    if (!NomeAssinatura(caminho.toStdString())) Recusa(kInvalido, ui::mtError);
    const std::optional<QByteArray> bytes = LeArquivo(caminho);
    std::optional<QImage> imagem = bytes ? Decodifica(*bytes, TFormatoImagem::Bitmap) : std::nullopt;
    // One test covers both an unreadable file and one that does not decode.
    if (!imagem) Recusa(kInvalido, ui::mtError);
    db::TQuery u(kAlias);
    u.SQL.Add("UPDATE ZEPRA_RH.FUNCIONARIO ");
    u.SQL.Add("SET ASSINATURA = :ASSINATURA");
    u.SQL.Add("WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO");
    u.ParamByName("ASSINATURA").AsString(Bytes(*bytes));
    u.ParamByName("ASSINATURA").DataType(db::ftBlob);
    u.ParamByName("CODIGO_FUNCIONARIO").AsFloat(codigoFuncionario);
    u.ExecSQL();
    return *imagem;
}

std::optional<QImage> LeAssinatura(double codigoFuncionario)
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT ASSINATURA FROM ZEPRA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO");
    q.ParamByName("CODIGO_FUNCIONARIO").AsFloat(codigoFuncionario);
    q.Open();
    if (q.IsEmpty() || q.FieldByName("ASSINATURA").IsNull()) return std::nullopt;
    // A signature that does not decode gives the same result as a missing one, while LeFoto raises
    // an error.
    return Decodifica(Bytes(q.FieldByName("ASSINATURA").AsString()), TFormatoImagem::Bitmap);
}

std::string SqlArquivos(const std::string& condicao)
{
    // The whole-number division picks the unit, and the numeric cast keeps the decimals: 1536
    // bytes give "1.50 KB", 3145728 give "3.00 MB". The added condition goes in parentheses so
    // that an OR inside it cannot reach another entity's files.
    return "SELECT A.ID_FUNCIONARIO_ARQUIVO, A.ID_FUNCIONARIO, A.DESCRICAO, A.ARQUIVO, A.DATA_CRIACAO,"
           " TRIM(CASE WHEN TRUNC(OCTET_LENGTH(A.ARQUIVO) / 1048576) = 0"
           " THEN TO_CHAR(OCTET_LENGTH(A.ARQUIVO)::numeric / 1024, '999,999.00') || ' KB'"
           " ELSE TO_CHAR(OCTET_LENGTH(A.ARQUIVO)::numeric / 1048576, '999,999.00') || ' MB' END)::varchar(20) TAMANHO"
           " FROM ZEPRA_RH.FUNCIONARIO_ARQUIVO A WHERE A.ID_FUNCIONARIO = :ID_FUNCIONARIO" +
           (condicao.empty() ? std::string() : " AND (" + condicao + ")") + " ORDER BY A.ID_FUNCIONARIO_ARQUIVO";
}

void AdicionaArquivo(double codigoEntidade, const QString& caminho, bool comoJpeg)
{
    std::optional<QByteArray> bytes = LeArquivo(caminho);
    const QString nome = QFileInfo(caminho).fileName();
    // With comoJpeg there is always a format, so the file must decode; the extension is put in
    // capitals before comparing, so "foto.bmp" is a bitmap too. Otherwise only names with a
    // picture extension are checked.
    const std::optional<TFormatoImagem> formato =
        comoJpeg ? (QFileInfo(nome).suffix().toUpper() == "BMP" ? TFormatoImagem::Bitmap : TFormatoImagem::Jpeg)
                 : FormatoPeloNome(nome);
    if (!bytes || bytes->isEmpty() || (formato && !Decodifica(*bytes, *formato))) Recusa(kErroCarregar, ui::mtError);
    // This reads the path again, after the check has passed, and replaces the bytes to store.
    // DESCRICAO still gets the file's own name, extension included.
    if (comoJpeg) bytes = Bytes(ImagemJpeg(caminho.toStdString()));
    db::TQuery i(kAlias);
    i.SQL.Add("INSERT INTO ZEPRA_RH.FUNCIONARIO_ARQUIVO");
    i.SQL.Add("  (ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO, DESCRICAO, DATA_CRIACAO, ARQUIVO)");
    i.SQL.Add("VALUES (:ID_FUNCIONARIO_ARQUIVO, :ID_FUNCIONARIO, :DESCRICAO, :DATA_CRIACAO, :ARQUIVO)");
    i.ParamByName("ID_FUNCIONARIO_ARQUIVO").AsFloat(ProximoSequencial("ZEPRA_RH.SQ_FUNCIONARIO_ARQUIVO"));
    i.ParamByName("ID_FUNCIONARIO").AsFloat(codigoEntidade);
    i.ParamByName("DESCRICAO").AsString(nome.toStdString());
    i.ParamByName("DATA_CRIACAO").AsDateTime(DataHoraServidor());
    i.ParamByName("ARQUIVO").AsString(Bytes(*bytes));
    i.ParamByName("ARQUIVO").DataType(db::ftBlob);
    i.ExecSQL();
}

bool ExcluiArquivo(db::TQuery& a)
{
    // The order matters: the field is read only once the query is known to be open and to have a
    // row.
    if (!a.Active() || a.IsEmpty() || a.FieldByName("ID_FUNCIONARIO_ARQUIVO").IsNull()) return false;
    if (ui::MessageDlg("Deseja excluir o arquivo?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return false;
    a.Delete();
    a.ApplyUpdates();
    a.CommitUpdates();
    return true;
}

void AbreArquivo(const std::string& nome, const std::string& bytes)
{
    // Each opening writes a new copy, and changes made to it in the other program do not return to
    // the database.
    ui::Abre(QUrl::fromLocalFile(GravaTemporario(nome, bytes)));
}

} // namespace cadastro
