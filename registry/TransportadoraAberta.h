#pragma once
// What the carrier form's dialogs (series, insurance policies, debt-clearance
// certificates) need of the form: the carrier row and the lists they edit
// in place. The carrier form implements it.
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"

class TTransportadoraAberta {
public:
    // The carrier row (QryTransportadora).
    virtual db::TQuery& LinhaTransportadora() = 0;
    virtual db::TQuery& SeriesTransportadora() = 0;
    virtual ui::TDataSource* DsSeriesTransportadora() = 0;
    virtual db::TQuery& SegurosTransportadora() = 0;
    virtual ui::TDataSource* DsSegurosTransportadora() = 0;
    virtual ui::TDataSource* DsCNDTransportadora() = 0;

protected:
    ~TTransportadoraAberta() = default;
};

// The carrier form on screen; null while none is.
inline TTransportadoraAberta* TransportadoraAberta = nullptr;
