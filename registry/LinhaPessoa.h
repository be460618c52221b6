#pragma once
// What the employee and third party forms share of their row, a row of
// ZEPRA_RH.FUNCIONARIO ("PR" an own employee, "TR" a third party): the
// form query with its descriptions, the new row's code and entity copies,
// the codes turned into ids and the flags that clear their children before
// a post, the checks both posts run, and the save with the entity's kind.
#include <initializer_list>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "registry/U_Entidade2_Detalhe.h"

class QTabWidget;
namespace cadastro {
class TImagemArquivo;
}
namespace ui {
class TDBEdit;
class TSpeedButton;
}

namespace pessoa {

// The rows of one entity of the type, by registration number and company
// (0: any), the open employment first. An employee row needs its
// registration number; a third party's entity must hold kind 10.
void ConsultaLinhas(db::TStringList& sql, const char* tipo);

// The row's insert, its update by the old code (the insert's columns less
// soInsercao) and its delete. ALTERAR_FINANCEIRO_MATRICULA is always
// inserted 0; an empty LIBERACAO_MODO is updated to "N".
void EscritaLinhas(db::TUpdateSQL& u, const std::vector<std::string>& insercao,
                   const std::vector<std::string>& alteracao);

// The form's row of the type: its query with cached updates written by u,
// whose statements come from a column table (each entry's coluna and
// soInsercao, in the insert's order); soAlteracao are columns the update
// writes after them and the insert never does.
template <class Coluna>
void CriaLinha(db::TQuery& linha, db::TUpdateSQL& u, const char* tipo, std::span<const Coluna> colunas,
               std::initializer_list<const char*> soAlteracao = {})
{
    ConsultaLinhas(linha.SQL, tipo);
    linha.CachedUpdates = true;
    linha.SetUpdateObject(&u);
    std::vector<std::string> insercao, alteracao;
    for (const Coluna& c : colunas) {
        insercao.emplace_back(c.coluna);
        if (!c.soInsercao) alteracao.emplace_back(c.coluna);
    }
    alteracao.insert(alteracao.end(), soAlteracao.begin(), soAlteracao.end());
    EscritaLinhas(u, insercao, alteracao);
}

// The lists that follow the current row: its permitted companies and its
// dependants, by :CODIGO_FUNCIONARIO; the dependants' CPF is typed in the
// configured mask.
void ConsultaEmpresas(db::TStringList& sql);
void ConsultaDependentes(db::TQuery& dependentes);
// A list re-read for the row and put on the key (else on its last line).
void ReabreLista(db::TQuery& lista, db::TQuery& linha, const char* chave, int CSeq);

// A new row's code: the entity's id for its first row of any type, else
// the next entity id, so codes never meet another entity's id.
double CodigoNovaLinha(double idEntidade);

// The entity's address, contacts and birth date onto a new row.
void CopiaEntidade(db::TQuery& linha, db::TQuery& entidade);

// The form's title "<papel>: code - name": the entity's on a new row, the
// row's own otherwise.
void TituloLinha(QWidget& form, const char* papel, db::TQuery& linha, db::TQuery& entidade);
// A new row: the title, the entity's id, the defaults (padroes), no
// deficiency kind, then the entity's copies.
void NovaLinha(QWidget& form, const char* papel, db::TQuery& linha, db::TQuery& entidade,
               const std::function<void()>& padroes);
// The entity's rows by registration number and company (0: any), opened.
void AbreLinha(db::TQuery& linha, double id_entidade, double codigo_re, double codigo_empresa);
// A closing form's row: what was not saved dropped, the first page shown,
// the row's queries closed.
void DescartaLinha(db::TQuery& linha, QTabWidget& paginas, std::initializer_list<db::TQuery*> consultas);

// The company edit and its lookup taking input or not; the company is
// chosen only on a new row or when there is none (returned).
void HabilitaEmpresa(ui::TDBEdit* empresa, ui::TSpeedButton* pesquisa, bool habilita);
bool RegraEmpresa(db::TQuery& linha, ui::TDBEdit* empresa, ui::TSpeedButton* pesquisa);
// The company's name onto the row; false without a company.
bool RazaoSocialEmpresa(db::TQuery& linha);
// The company lookup of the button, written only while the company can be
// chosen, the edit's leave rule (saida) after it.
void LigaPesquisaEmpresa(QObject* form, ui::TDataSource* ds, ui::TDBEdit* empresa, ui::TSpeedButton* pesquisa,
                         const std::function<void()>& saida);

// Before a post: the typed codes as the row's ids (an empty or unknown
// code gives a null id), and the children of a flag that is 0 set to 0.
void CodigosParaIds(db::TQuery& linha);
void ZeraDependentes(db::TQuery& linha);
// The SEFIP occurrence's id from its code (empty: none; a code not
// registered fails the save), and the cancel flag as read when unset.
void OcorrenciaSefipParaId(db::TQuery& linha);
void CancelarOrdemCompraLida(db::TQuery& linha);

// ZEPRA.VALIDA_PIS on the number.
bool PISValido(const std::string& pis);

// The checks both posts run; each gives its failure (message, icon, focus)
// or nothing. The reference of another entity; a deficiency without its
// kind (no deficiency clears the kind); an insurer not registered.
std::optional<TFalhaEntidade> ReferenciaDeOutraEntidade(db::TQuery& linha);
std::optional<TFalhaEntidade> TipoDeficiencia(db::TQuery& linha);
std::optional<TFalhaEntidade> SeguradoraDesconhecida(db::TQuery& linha);

// The driver data the current company demands when the row's function is
// the configured driver function: the first one missing (address, CNH,
// then PIS when asked), or nothing.
std::optional<std::string> FaltaDadoMotorista(db::TQuery& linha, db::TQuery& entidade, bool pis);

// The role's save: the entity's id, name and birth date onto the row, the
// post and its apply committed at once (inside the entity form's
// transaction a failure undoes this save only), then the entity's kind
// added when missing. On failure the row is back in edit and the error
// passes on. False when there was nothing to save.
bool GravaLinha(db::TQuery& linha, TEntidade& entidade, TTipoEntidade tipo);

// A failed write: the message and the database's text, then a silent end.
void ErroGravacao(db::EDatabaseError& E, db::TUpdateAction& UpdateAction);

// The form that holds the row, as the commands both forms share see it.
struct TFormLinha {
    QWidget* form;
    db::TQuery& linha;
    ui::TDataSource* ds;
    std::function<bool()> grava; // the form's GravaDetalhe
    const char* entidade;        // the name the child dialogs know it by
};

// The row's code; 0 without a row.
double CodigoLinha(db::TQuery& linha);
// The row the lists and pictures hang on: inserted when there is none,
// saved while pending; false when the save did not happen.
bool PreparaLinha(const TFormLinha& f);

// The dependant dialog for the row, a new dependant or the one given; the
// permitted-company dialog for a new company. Each prepares the row first.
void AbreDependente(const TFormLinha& f, std::optional<int> dependente);
void AbreEmpresa(const TFormLinha& f);
// "Deseja excluir esta linha (%s)?" with the line's trimmed name; Yes
// deletes by the statement, its keys bound from the line; reabre runs
// whatever the server said.
void ExcluiLinha(db::TQuery& lista, const char* nome, const std::string& sql, const std::vector<const char*>& chaves,
                 const std::function<void()>& reabre);

// The photo chosen for the row (saved first while pending), stored and
// shown; the row's stored photo shown (none stored: the box keeps what it
// shows). The signature chosen for a row inserted when there is none and
// saved, stored, shown, the row left in edit; the stored one shown.
void EscolheFoto(const TFormLinha& f, cadastro::TImagemArquivo* imagem);
void MostraFoto(db::TQuery& linha, cadastro::TImagemArquivo* imagem);
void EscolheAssinatura(const TFormLinha& f, cadastro::TImagemArquivo* imagem);
void MostraAssinatura(db::TQuery& linha, cadastro::TImagemArquivo* imagem);

} // namespace pessoa
