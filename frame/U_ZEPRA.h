#pragma once
// The utility unit U_ZEPRA: small database services for every screen and
// layout. Each routine runs one statement on its own query object on the
// shared connection and keeps no state between calls.
#include "frame/U_ZEPRA_Formulario.h"
#include "frame/U_ZEPRA_InscricaoEstadual.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/Variant.h"

#include <QImage>

#include <memory>
#include <string>

namespace db { class TParams; }

// First column of the first row of "SELECT columns FROM table WHERE key = :1"
// (plus "AND (condition)"); Null when there is no row. Table, columns, key
// column and condition are developers' SQL; only the key value is bound.
rtl::Variant BuscaCampo(const std::string& tabela, const std::string& campos,
                        const std::string& campoChave, const std::string& condicao,
                        const rtl::Variant& valorChave);
// The whole first row as a parameter list the caller owns; nothing when no row.
std::unique_ptr<db::TParams> BuscaCampos(const std::string& tabela, const std::string& campos,
                                     const std::string& campoChave, const std::string& condicao,
                                     const rtl::Variant& valorChave);
// One column of ZEPRA.CONFIG_ZEPRA; Null when the table has no row.
rtl::Variant LerParametro(const std::string& nome);
rtl::Variant EmpresaAtual();
double ProximoSequencial(const std::string& nome);
rtl::TDateTime DataHoraServidor();
std::string UsuarioAtual();
bool UsuarioTemRole(const std::string& role);
std::string NomeRazaoEmpresa(double codigoEmpresa);
std::unique_ptr<QImage> LogotipoEmpresa();
std::string RamoAtividadeEmpresa(double codigoEmpresa);
bool CategoriaPedidoAtiva(double categoria);
double LayoutExpAtivo(double idLayoutExp);
bool ConsultaSefazHabilitada(const std::string& modulo, double codigoEmpresa, double idEntidade);
