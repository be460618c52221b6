#pragma once
// What the rancher's document dialog needs of the rancher form: the
// document list it edits in place. The rancher form implements it.
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"

class TDocumentosPecuarista {
public:
    // Q_Documentos and its data source.
    virtual db::TQuery& DocumentosPecuarista() = 0;
    virtual ui::TDataSource* DsDocumentosPecuarista() = 0;

protected:
    ~TDocumentosPecuarista() = default;
};
