#include "frame/U_Datamodule_Library.h"

#include "frame/Quarion.h"
#include "platform/db/Block.h"
#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"

#include <QFileInfo>
#include <QSettings>

#include <filesystem>
#include <memory>

TDataModule_Library* DataModule_Library = nullptr;

namespace {
const bool registrado = quarion::RegistraInstancia({
    quarion::ordemDataModule, "DataModule_Library",
    [](QObject* owner) { DataModule_Library = new TDataModule_Library(owner); },
    [] { quarion::Libera(DataModule_Library); }});
} // namespace

namespace {

// The design-time parameters; used only when Database1 connects on its own.
// Server, user and password are settings of the installation.
db::TStringList ParametrosProjeto()
{
    auto setting = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    };
    return {
        "SERVER NAME=" + setting("QUARION_SERVER_NAME"),
        "NET PROTOCOL=TNS",
        "OPEN MODE=READ/WRITE",
        "SCHEMA CACHE SIZE=8",
        "LANGDRIVER=BLLT1PT0",
        "SQLQRYMODE=SERVER",
        "SQLPASSTHRU MODE=SHARED AUTOCOMMIT",
        "SCHEMA CACHE TIME=-1",
        "MAX ROWS=-1",
        "BATCH COUNT=200",
        "ENABLE SCHEMA CACHE=FALSE",
        "SCHEMA CACHE DIR=",
        "ENABLE BCD=FALSE",
        "ENABLE INTEGERS=FALSE",
        "LIST SYNONYMS=NONE",
        "ROWSET SIZE=20",
        "BLOBS TO CACHE=6144",
        "BLOB SIZE=8192",
        "USER NAME=" + setting("QUARION_USER_NAME"),
        "PASSWORD=" + setting("QUARION_PASSWORD"),
        "DEFAULT COMPANY=1",
    };
}

std::string PastaDoExecutavel()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

} // namespace

bool TcxLocalizer::LoadFromFile(const std::string& path, int languageIndex)
{
    // One section per language; the language list is the order of sections.
    QSettings ini(QString::fromStdString(path), QSettings::IniFormat);
    const QStringList languages = ini.childGroups();
    if (languageIndex < 0 || languageIndex >= languages.size()) return false;
    ini.beginGroup(languages.at(languageIndex));
    Texts.clear();
    for (const QString& key : ini.childKeys())
        Texts[key.toStdString()] = ini.value(key).toString().toStdString();
    ini.endGroup();
    LanguageIndex = languageIndex;
    return true;
}

TDataModule_Library::TDataModule_Library(QObject* owner)
    : QObject(owner), Database1("Data_Base")
{
    Database1.SetParams(ParametrosProjeto());
    Database1.AfterConnect = [this](db::TDatabase& d) { Database1AfterConnect(d); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    if (DataModule_Library == this) DataModule_Library = nullptr;
    Database1.Close();
}

void TDataModule_Library::DataModuleCreate()
{
    // The Spanish and English texts of the translated screens are part of
    // the module itself.
    siLangDispatcher_Main.LoadTranslations(QStringLiteral(":/quarion/translations"));
    const std::string arquivo = PastaDoExecutavel() + "/traducaodevexpress.ini";
    if (!QFileInfo::exists(QString::fromStdString(arquivo))) return;
    // The second language of the file, whatever the host's language.
    if (cxLocalizer.LoadFromFile(arquivo, 1)) cxLocalizer.Active = true;
}

void TDataModule_Library::Database1AfterConnect(db::TDatabase& sender)
{
    auto q = std::make_unique<db::TQuery>("Data_Base");
    // The server checks the login's membership in the role; it takes no
    // password, so none is kept by the module.
    q->SQL.Add("SET ROLE ZEPRA_USER");
    q->ExecSQL();
    sender.CallProc("ZEPRA.SET_NLS_PARAMETERS");
    double empresa = rtl::StrToFloatDef(sender.ParamValue("DEFAULT COMPANY"), 1);
    sender.CallProc("ZEPRA.PKG_ZEPRA.SET_EMPRESA", {rtl::Variant(empresa)});
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    db::TBlock b("Data_Base");
    b.AddCall("ZEPRA.PKG_ZEPRA.SET_EMPRESA", {rtl::Variant(codigo_empresa)});
    b.Execute();
}
