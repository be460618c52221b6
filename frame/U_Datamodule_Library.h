#pragma once
// The module's one data module: the shared database object every query names
// ("Data_Base"), the translation dispatcher and the grid texts' localizer.
#include "platform/db/Database.h"
#include "platform/i18n/TsiLangDispatcher.h"

#include <QObject>

#include <map>
#include <string>

// The grid components' own texts, loaded from "traducaodevexpress.ini" beside
// the host's executable when that file exists.
struct TcxLocalizer {
    bool Active = false;
    int LanguageIndex = -1;
    std::map<std::string, std::string> Texts;
    bool LoadFromFile(const std::string& path, int languageIndex);
};

class TDataModule_Library : public QObject {
public:
    explicit TDataModule_Library(QObject* owner);
    ~TDataModule_Library() override;

    i18n::TsiLangDispatcher siLangDispatcher_Main;
    db::TDatabase Database1;
    TcxLocalizer cxLocalizer;

    // Sets the session's company; public for the host's screens.
    void SetEmpresa(double codigo_empresa);

    void DataModuleCreate();
    // Prepares a connection the database object opened itself (never the
    // host's attached handle).
    void Database1AfterConnect(db::TDatabase& sender);
};

extern TDataModule_Library* DataModule_Library;
