#include "frame/Quarion.h"

#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/soap/Registrations.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <memory>

namespace quarion {
namespace {

QObject* gApplication = nullptr;
int gArgc = 1;
char gArg0[] = "quarion";
char* gArgv[] = {gArg0, nullptr};

// Rows the host left in the session table, as "NAME=value" lines in n_value
// order; the rows are deleted. No commit: the host's transaction mode rules.
db::TStringList LerSessaoHost()
{
    db::TStringList linhas;
    auto q = std::make_unique<db::TQuery>("data_base");
    q->SQL.Add("select * from zepra.zepra_session where name like '*BDE*%' order by n_value");
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const std::string nome = rtl::StringReplace(q->FieldByName("name").AsString(), "*BDE*", "",
                                                    rtl::rfReplaceAll);
        linhas.Add(nome + "=" + q->FieldByName("c_value").AsString());
    }
    q->Close();
    q->SQL.Clear();
    q->SQL.Add("delete from zepra.zepra_session where name like '*BDE*%'");
    q->ExecSQL();
    return linhas;
}

std::vector<InstanciaModulo>& Instancias()
{
    static std::vector<InstanciaModulo> instancias;
    return instancias;
}

std::vector<InstanciaModulo> InstanciasEmOrdem()
{
    std::vector<InstanciaModulo> v = Instancias();
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.ordem < b.ordem; });
    return v;
}

} // namespace

QObject* Application() { return gApplication; }

bool RegistraInstancia(InstanciaModulo instancia)
{
    Instancias().push_back(std::move(instancia));
    return true;
}

void CarregaModulo()
{
    if (gApplication) return;
    // The SOAP proxies register first, in their fixed order; nothing calls them yet.
    soap::RunRegistrations();
    // Without a host application the module makes its own; it lives as long
    // as the process, since Qt cannot be torn down safely at exit.
    if (!QCoreApplication::instance()) new QApplication(gArgc, gArgv);
    gApplication = new QObject();
    gApplication->setObjectName("Application");
    for (const auto& i : InstanciasEmOrdem()) i.cria(gApplication);
    rtl::DefaultFormatSettings().ShortDateFormat = "dd/mm/yyyy";
}

void DescarregaModulo()
{
    // Whatever LibExit left (lists opened without waiting) goes with the
    // application object. A host that has already torn Qt down leaves the
    // process ending: screens cannot be destroyed without Qt, so they stay.
    QObject* app = gApplication;
    gApplication = nullptr;
    if (QCoreApplication::instance()) delete app;
}

} // namespace quarion

void DBSync(void* /*unused1*/, PGconn* handle, void* /*unused3*/)
{
    TDataModule_Library& dm = *DataModule_Library;
    db::TDatabase& banco = dm.Database1;
    // Exceptions of the module's screens go to the error form from now on.
    ui::SetExceptionHandler([](QObject* sender, const std::exception& e) {
        if (F_Erro) F_Erro->Translate(sender, e);
        else ui::ShowException(e.what());
    });

    banco.CloseDataSets();
    banco.Close();
    banco.AttachHandle(handle);
    // A failure here leaves the database attached with the parameters it had.
    const db::TStringList parametros = quarion::LerSessaoHost();
    banco.DetachHandle();
    banco.SetParams(parametros);
    banco.AttachHandle(handle);
    dm.siLangDispatcher_Main.SetActiveLanguage(rtl::StrToIntDef(banco.ParamValue("LANGUAGE"), 1));
}

void LibExit()
{
    ui::SetExceptionHandler(nullptr);
    for (const auto& i : quarion::InstanciasEmOrdem())
        if (i.libera) i.libera();
}
