// The lookups of the edit form (postcode, country, existing document,
// taxpayer registry) and the switch between an active and an inactive entity.
#include "registry/U_Entidade2_Detalhe.h"

#include <memory>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "forms/U_CEP.h"
#include "forms/U_Login_Confirmacao.h"
#include "forms/U_SEFAZ.h"
#include "frame/Quarion.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/U_CepCadastro.h"
#include "registry/U_Historico_Entidade.h"

namespace {

constexpr const char* kAlias = "Data_Base";

// The lookup of a code or document: the rows of the select, searched by
// the given column and comparison, the chosen row's column (1-based), Null
// when cancelled.
rtl::Variant Pesquisa(const std::string& sql, int resultado, int campoPadrao, int operadorPadrao)
{
    return F_PesquisaGlobal2->Open(sql, resultado, campoPadrao, operadorPadrao, pgWordSearch);
}

} // namespace

// --- Postcode --------------------------------------------------------------------------

void TF_Entidade2_Detalhe::dbeCEPExit(QObject*)
{
    // Legal form 2 has no postcode lookup, and a row outside edit must not be written. Callers
    // that set the postcode themselves therefore put the row in edit before calling this handler.
    if (FormaJuridica() == 2 || !Editando()) return;
    db::TQuery& e = qryEntidade;
    const std::string cep = e.FieldByName("CEP").AsString();
    // Unless the setting is 1, the postcode is resolved from the local tables and the method ends
    // inside this block. With 1, the lookup goes to F_CEP.
    if (Config("UTILIZA_WEBSERVICE_CEP") != 1) {
        if (!cep.empty()) {
            qryCEP.Close();
            qryCEP.ParamByName("CEP").AsString(cep);
            qryCEP.Open();
            if (qryCEP.IsEmpty()) {
                ui::MessageBox("O CEP " + dbeCEP->text().toStdString() + " não está cadastrado.", "Mensagem",
                               ui::MB_OK | ui::MB_ICONWARNING);
                // Only a new row sends the user back to the postcode. On an existing row the
                // warning is enough, and in both cases the city lookup below still runs.
                if (e.State() == db::dsInsert) dbeCEP->setFocus();
            } else if (e.FieldByName("ENDERECO").IsNull()) {
                // Reached only when the street is null, so a street already typed is kept.
                e.FieldByName("ENDERECO").AsVariant(BuscaCampo("ZEPRA_FIN.CEP", "Logradouro", "CEP", "", cep));
            }
            qryCEP.Close();
        }
        qryCidade.Close();
        qryCidade.ParamByName("CEP").AsString(cep);
        qryCidade.Open();
        const bool achou = !qryCidade.IsEmpty();
        // The parameter decides what an unknown postcode does to city and state. Other than 1, an
        // existing entity gets back the values last read and a new one keeps what it has; with 1
        // both fields are emptied. A postcode that is found fills both fields either way.
        if (LerParametro("APROVACAO_LIMITE_CREDITO").AsFloat() != 1) {
            if (achou) {
                e.FieldByName("CIDADE").AsString(qryCidade.FieldByName("DESCRICAO").AsString());
                e.FieldByName("UF").AsString(qryCidade.FieldByName("UF").AsString());
            } else if (situacao == "A") {
                e.FieldByName("CIDADE").AsVariant(e.FieldByName("CIDADE").OldValue());
                e.FieldByName("UF").AsVariant(e.FieldByName("UF").OldValue());
            }
        } else {
            e.FieldByName("CIDADE").AsString(achou ? qryCidade.FieldByName("DESCRICAO").AsString() : "");
            e.FieldByName("UF").AsString(achou ? qryCidade.FieldByName("UF").AsString() : "");
        }
        qryCidade.Close();
        // A last check that only informs: neither the fields nor the focus change. An empty
        // postcode is left out, so clearing the field brings no message here.
        if (!cep.empty()) {
            db::TQuery q(kAlias);
            q.SQL.Add("SELECT /*PRG#4370*/ C.DESCRICAO  FROM ZEPRA_FIN.CIDADE C, ZEPRA_FIN.CEP CEP ");
            q.SQL.Add(" WHERE C.CODIGO = CEP.CODIGO_CIDADE ");
            q.SQL.Add("   AND CEP.CEP = :CEP ");
            q.ParamByName("CEP").AsString(cep);
            q.Open();
            if (q.IsEmpty()) ui::MessageDlg("CEP Inválido!!", ui::mtWarning, {ui::mbOK});
        }
        return;
    }
    // 0 means the address is in F_CEP->Dados, -1 that the postcode was not found; any other result
    // is reported as a communication failure.
    const int r = F_CEP->Consulta(cep);
    if (r != 0) {
        ui::MessageDlg(r == -1 ? "CEP não encontrado!" : "Falha na Comunicação!", ui::mtError, {ui::mbOK});
        dbeCEP->setFocus();
        // Ends the whole action, so the address of an earlier lookup is not copied into the row.
        rtl::Abort();
    }
    const TDadosCEP& d = F_CEP->Dados;
    // The question comes only when a street is already filled in; one made of blanks counts as
    // empty. Answering no keeps city and state as well as street and district, since the four are
    // written together or not at all.
    if (!rtl::Trim(e.FieldByName("ENDERECO").AsString()).empty() &&
        ui::MessageDlg("Atualizar o campos?\nEndereço: " + d.Endereco + "\nBairro: " + d.Bairro + "\nCidade: " +
                           d.Municipio + "-" + d.UF,
                       ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    e.FieldByName("ENDERECO").AsString(d.Endereco);
    e.FieldByName("BAIRRO").AsString(d.Bairro);
    e.FieldByName("CIDADE").AsString(d.Municipio);
    e.FieldByName("UF").AsString(d.UF);
    // The lookup gives no house number, so the user goes on there.
    DBENUMERO->setFocus();
}

void TF_Entidade2_Detalhe::sbPesquisaCEPClick(QObject*)
{
    if (!sbPesquisaCEP->isEnabled()) return;
    db::TQuery& e = qryEntidade;
    if (Config("UTILIZA_WEBSERVICE_CEP") != 1) {
        dbeCEP->setFocus();
        const rtl::Variant cep = Pesquisa(
            "SELECT /*PRG#4370*/ CEP.CEP \"CEP\", CEP.LOGRADOURO \"Logradouro\",  C.DESCRICAO \"Cidade\", C.UF "
            "\"Estado\"  FROM ZEPRA_FIN.CEP, ZEPRA_FIN.CIDADE C  WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE",
            1, 3, 1);
        if (cep.IsNull()) return;
        // Edit has to come first: the field needs it, and dbeCEPExit returns at once when the row
        // is not being edited.
        if (!Editando()) e.Edit();
        e.FieldByName("CEP").AsString(cep.AsString());
        // The chosen postcode is treated like a typed one, so street, city and state follow by the
        // same rules.
        dbeCEPExit(dbeCEP);
        return;
    }
    const int r = F_CEP->Pesquisa();
    // -2 ends without a message and before the row is put into edit, so the row stays untouched.
    if (r == -2) return;
    if (!Editando()) e.Edit();
    if (r != 0) {
        ui::MessageDlg(r == -1 ? "CEP não encontrado!" : "Falha na Comunicação!", ui::mtError, {ui::mbOK});
        dbeCEP->setFocus();
        return;
    }
    const TDadosCEP& d = F_CEP->Dados;
    // Unlike dbeCEPExit, this replaces a filled address without asking. The postcode is written
    // too, as it comes from the dialog and not from the edit.
    e.FieldByName("CEP").AsString(d.CEP);
    e.FieldByName("ENDERECO").AsString(d.Endereco);
    e.FieldByName("BAIRRO").AsString(d.Bairro);
    e.FieldByName("CIDADE").AsString(d.Municipio);
    e.FieldByName("UF").AsString(d.UF);
    DBENUMERO->setFocus();
}

void TF_Entidade2_Detalhe::sbCadastroCepClick(QObject*) { AbreCadastroCep(); }

// --- Country and document ----------------------------------------------------------------

void TF_Entidade2_Detalhe::b_paisClick(QObject*)
{
    const rtl::Variant codigo =
        Pesquisa("SELECT /*PRG#4370*/ codigo_pais \"Código\", descricao \"País\" FROM zepra_fis.pais", 1, 2, 1);
    if (codigo.IsNull()) return;
    if (!Editando()) qryEntidade.Edit();
    qryEntidade.FieldByName("CODIGO_PAIS").AsVariant(codigo);
    // Fills in the country's name for the new code. It works only while the row is in edit, which
    // the line above the assignment ensures.
    DBEPaisExit(DBEPais);
}

void TF_Entidade2_Detalhe::DBEPaisExit(QObject*)
{
    if (Editando()) DescricaoPais();
}

void TF_Entidade2_Detalhe::sbPesquisaCPF_CNPJClick(QObject*)
{
    if (!sbPesquisaCEP->isEnabled()) return;
    dbeCPF_CNPJ->setFocus();
    std::string coluna = "CPF/CNPJ";
    // For a legal entity where Domestico() is false, the document column takes its heading from
    // the settings. The first non-empty text wins: with no registry name and "NIF" as the second
    // setting, the heading is "NIF"; with both empty it stays "CPF/CNPJ".
    if (!Domestico() && FormaJuridica() == 0) {
        const std::string registro = ConfigTexto("NOMENCLATURA_REGISTRO_EXTERIOR");
        const std::string fisica = ConfigTexto("EXTERIOR_NOMENCLATURA_FISICA");
        if (!registro.empty()) coluna = registro;
        else if (!fisica.empty()) coluna = fisica;
    }
    // Result column 2 is the document, not the name. The heading may be free text from the
    // settings, so it goes through CampoCitado before it becomes part of the statement.
    const rtl::Variant documento = Pesquisa("SELECT /*PRG#4370*/ NOME \"Razão Social\", CPF_CNPJ " +
                                                CampoCitado(coluna) +
                                                ", CODIGO_ENTIDADE \"Código\" FROM ZEPRA_VEN.ENTIDADE",
                                            2, 1, 1);
    if (documento.IsNull()) return;
    if (!Editando()) qryEntidade.Edit();
    qryEntidade.FieldByName("CPF_CNPJ").AsString(documento.AsString());
    // Runs the checks of a typed document on the chosen one.
    dbeCPF_CNPJExit(dbeCPF_CNPJ);
}

// --- Taxpayer registry -------------------------------------------------------------------

void TF_Entidade2_Detalhe::ConsultarDadosSefaz(const std::string& CNPJ, const std::string& UF, double codigoEmpresa,
                                               double codigoCliente, TTipoConsulta tipo)
{
    // Cadastro and ConsultaParcial write to the entity row without calling Edit, so the caller
    // must have it in insert or edit. Consulta leaves that row alone and records its result in the
    // customer tables.
    db::TQuery& e = qryEntidade;
    // A reference to the dialog's own record: every query made below changes what x holds.
    TXMLCadastro& x = F_SEFAZ->XMLCadastro;
    auto simples = [&] {
        // Both conditions are needed. "Simples Nacional" with status "1" gives 1; the same regime
        // with status "0" gives 0, as does a regime without the word.
        const bool optante = rtl::Pos("SIMPLES", rtl::AnsiUpperCase(x.RegimeApuracao)) > 0 && x.SituacaoCadastro != "0";
        e.FieldByName("SIMPLES_NACIONAL").AsInteger(optante ? 1 : 0);
    };
    switch (tipo) {
    case TTipoConsulta::Cadastro: {
        const int r = F_SEFAZ->ConsultaNovoCNPJ(codigoEmpresa, CNPJ);
        // With any other result the document and the legal form are unlocked, so the user can go
        // on by hand. Result 3 still carries data and is dealt with after the fields are filled.
        if (r != 0 && r != 1 && r != 3) {
            dbeCPF_CNPJ->setReadOnly(false);
            dbrgFormaJuridica->setEnabled(true);
            return;
        }
        // All ten fields are overwritten, even by empty values, whereas ConsultaParcial skips the
        // empty ones.
        e.FieldByName("NOME").AsString(x.Nome);
        e.FieldByName("FANTASIA").AsString(x.Fantasia);
        e.FieldByName("RG_INSCRICAO").AsString(x.IE);
        e.FieldByName("ENDERECO").AsString(x.Endereco);
        e.FieldByName("NUMERO").AsString(x.Numero);
        e.FieldByName("BAIRRO").AsString(x.Bairro);
        e.FieldByName("CIDADE").AsString(x.Cidade);
        e.FieldByName("CEP").AsString(x.CEP);
        e.FieldByName("UF").AsString(x.UF);
        e.FieldByName("CODIGO_CNAE").AsString(x.CNAE);
        simples();
        // Locked so that the document and legal form keep matching the data just filled in.
        dbeCPF_CNPJ->setReadOnly(true);
        dbrgFormaJuridica->setEnabled(false);
        if (r == 3) {
            ui::MessageDlg("A consulta de dados no WebService retornou um CEP inválido! Será necessário corrigir essa "
                           "informação.",
                           ui::mtWarning, {ui::mbOK});
            if (dbeCEP->isEnabled()) {
                dbeCEP->setFocus();
                dbeCEP->selectAll();
            }
        }
        return;
    }
    case TTipoConsulta::Consulta: {
        // An answer already held for the same CNPJ is used again without a new request and counts
        // as found. Whether the customer is blocked depends on the status in x, not on r.
        const int r = x.CNPJ == CNPJ ? 0 : F_SEFAZ->ConsultaCNPJ(codigoEmpresa, CNPJ, UF);
        // Only a registration found (0 active, 1 not active) is recorded: a
        // consultation that got no answer must not block the customer.
        if (r != 0 && r != 1) return;
        // Read once, so the occurrence and the block carry the same moment.
        const rtl::TDateTime agora = DataHoraServidor();
        const std::string usuario = UsuarioAtual();
        db::TQuery q(kAlias);
        q.SQL.Add("INSERT /*PRG#4370*/ INTO ZEPRA_FIN.OCORRENCIA_CLIENTE");
        q.SQL.Add("  (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO,");
        q.SQL.Add("   DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)");
        q.SQL.Add("VALUES (:SEQUENCIAL, :CODIGO_CLIENTE, :DATA, 'Z', 0, 'Consulta Automática Sefaz',");
        q.SQL.Add("        :DATA_CRIACAO, :USUARIO, :NOME_ARQUIVO, :ARQUIVO)");
        q.ParamByName("SEQUENCIAL").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_OCORRENCIA_CLIENTE"));
        q.ParamByName("CODIGO_CLIENTE").AsFloat(codigoCliente);
        q.ParamByName("DATA").AsDateTime(agora);
        q.ParamByName("DATA_CRIACAO").AsDateTime(agora);
        q.ParamByName("USUARIO").AsString(usuario);
        // The document followed by day, month and year: 14 digits of document give a name of 22
        // digits before ".xml".
        q.ParamByName("NOME_ARQUIVO").AsString(CNPJ + rtl::FormatDateTime("ddmmyyyy", rtl::Date()) + ".xml");
        q.ParamByName("ARQUIVO").AsString(x.XML);
        q.ExecSQL();
        // Any status but "1" writes the block, an empty one included.
        if (x.SituacaoCadastro != "1") {
            db::TQuery h(kAlias);
            h.SQL.Add("INSERT /*PRG#4370*/ INTO ZEPRA_FIN.HISTORICO_BLOQUEIO_CLIENTE");
            h.SQL.Add("  (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)");
            h.SQL.Add("VALUES (:ID, :DATA, 'NEGATIVADO - INATIVO NA SEFAZ', 'B', :CODIGO_CLIENTE, :USUARIO, 7)");
            h.ParamByName("ID").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE"));
            h.ParamByName("DATA").AsDateTime(agora);
            h.ParamByName("CODIGO_CLIENTE").AsFloat(codigoCliente);
            h.ParamByName("USUARIO").AsString(usuario);
            h.ExecSQL();
        }
        // The next consultation asks the registry again.
        x.CNPJ.clear();
        return;
    }
    case TTipoConsulta::ConsultaParcial: {
        const int r = F_SEFAZ->ConsultaCNPJ(codigoEmpresa, CNPJ, UF);
        if (r != 0 && r != 1) return;
        // These two are written before the question, so they stay in the row even when the user
        // answers no.
        e.FieldByName("CODIGO_CNAE").AsString(x.CNAE);
        simples();
        // The message lists only values that came back. Keep this list and campos below in step,
        // or the user confirms something other than what is written.
        const std::pair<const char*, const std::string*> valores[] = {
            {"Nome: ", &x.Nome},       {"Fantasia: ", &x.Fantasia}, {"I.E.: ", &x.IE},
            {"Endereço: ", &x.Endereco}, {"Número: ", &x.Numero},   {"Bairro: ", &x.Bairro},
            {"Cidade: ", &x.Cidade},   {"UF: ", &x.UF},             {"CEP: ", &x.CEP}};
        std::string lista;
        for (const auto& [rotulo, valor] : valores)
            if (!valor->empty()) lista += "\n" + std::string(rotulo) + *valor;
        if (ui::MessageDlg("Atualizar Dados?" + lista, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return;
        const std::pair<const char*, const std::string*> campos[] = {
            {"NOME", &x.Nome},       {"FANTASIA", &x.Fantasia}, {"RG_INSCRICAO", &x.IE},
            {"ENDERECO", &x.Endereco}, {"NUMERO", &x.Numero},   {"BAIRRO", &x.Bairro},
            {"CIDADE", &x.Cidade},   {"UF", &x.UF},             {"CEP", &x.CEP}};
        // An empty value never erases a field: if the registry returns no trade name, the entity
        // keeps its own.
        for (const auto& [campo, valor] : campos)
            if (!valor->empty()) e.FieldByName(campo).AsString(*valor);
        return;
    }
    case TTipoConsulta::Pesquisa:
        return;
    }
}

void TF_Entidade2_Detalhe::SpeedButton1Click(QObject*)
{
    db::TQuery& e = qryEntidade;
    // Posting first runs the rule chain, so an entity that fails a rule stops here and no query is
    // made. Edit then reopens the row for the fields the query writes.
    if (Editando()) e.Post();
    e.Edit();
    PnlSefaz->show();
    // The destructor hides the panel on every way out, including an exception thrown during the
    // query.
    struct TEscondePainel {
        ui::TPanel* p;
        ~TEscondePainel() { p->hide(); }
    } esconde{PnlSefaz};
    ConsultarDadosSefaz(e.FieldByName("CPF_CNPJ").AsString(), e.FieldByName("UF").AsString(), 1, 0,
                        TTipoConsulta::ConsultaParcial);
    // ConsultarDadosSefaz returns no result, so the CNAE in the row serves as the sign that data
    // arrived.
    if (e.FieldByName("CODIGO_CNAE").IsNull())
        ui::MessageDlg("A consulta não retonou os dados, favor inserir manualmente!", ui::mtInformation, {ui::mbOK});
}

// --- Active and inactive ------------------------------------------------------------------

void TF_Entidade2_Detalhe::B_BloquearClick(QObject*)
{
    // The rights checked are those of the user named in this dialog, who may differ from the one
    // logged in to the program.
    std::unique_ptr<TF_Login_Confirmacao> login(ui::CreateForm<TF_Login_Confirmacao>(quarion::Application()));
    login->Senha->clear();
    ui::ShowModal(*login);
    if (!login->conectou) return;
    db::TQuery direitos(kAlias);
    direitos.SQL.Add(" select /*PRG#4370*/ permite_bloquear_entidade, permite_desbloquear_entidade from zepra_rh.funcionario ");
    direitos.SQL.Add("  where upper(username) = upper(:usuario) ");
    direitos.ParamByName("usuario").AsString(rtl::Trim(login->Usuario->text().toStdString()));
    direitos.Open();
    // The button's caption holds the direction: "&Ativar" means activate, any other text means
    // inactivate. Changing the caption elsewhere without changing this comparison would reverse
    // the action.
    const bool ativar = B_Bloquear->text() == "&Ativar";
    const char* direito = ativar ? "permite_desbloquear_entidade" : "permite_bloquear_entidade";
    // An unknown user has no row to read, so that is tested first. A right other than 1 refuses
    // too.
    if (direitos.IsEmpty() || direitos.FieldByName(direito).AsFloat() != 1) {
        ui::MessageDlg(ativar ? "Atenção! Usuário sem permissão para Ativar Entidade! Verifique! "
                              : "Atenção! Usuário sem permissão para Inativar Entidade! Verifique! ",
                       ui::mtError, {ui::mbOK});
        rtl::Abort();
    }
    // The statement changes the table at once. The row on screen then takes the same value, so
    // that a later post does not carry the old one; it is left in edit, not posted here.
    Q_BloqueioDesbloqueio.ParamByName("ATIVA").AsInteger(ativar ? 1 : 0);
    Q_BloqueioDesbloqueio.ParamByName("ID_ENTIDADE").AsFloat(qryEntidade.FieldByName("ID_ENTIDADE").AsFloat());
    Q_BloqueioDesbloqueio.ExecSQL();
    if (!Editando()) qryEntidade.Edit();
    qryEntidade.FieldByName("ATIVA").AsInteger(ativar ? 1 : 0);
    MostraEntidadeInativa(!ativar);
    ui::MessageDlg(ativar ? "Entidade Ativada com Sucesso!" : "Entidade Inativada com Sucesso!", ui::mtInformation,
                   {ui::mbOK});
}

void TF_Entidade2_Detalhe::B_HistoricoClick(QObject*)
{
    // The pointer is null until the history screen exists.
    if (F_Historico_Entidade) ui::ShowModal(*F_Historico_Entidade);
}

bool TF_Entidade2_Detalhe::ProprietarioVeiculo()
{
    db::TQuery& p = Q_Proprietario;
    p.Close();
    // Uses the document in the row at this moment, posted or not. The query is closed and reopened
    // on each call, so the answer follows a changed document.
    p.ParamByName("CPF_CNPJ").AsString(qryEntidade.FieldByName("CPF_CNPJ").AsString());
    p.Open();
    const bool proprietario = !p.IsEmpty();
    p.Close();
    return proprietario;
}
