// Rural properties of the customer's entity on the real server: a new
// property's defaults and the tenant's tab, a crop added to a property not
// saved yet, culture and variety codes stored as ids, what each child saves
// first, the tenancy's due date, the postcode check, and properties and
// children whose codes are missing still listed.
#include "tests/registry/ClienteTeste.h"

#include <cmath>

#include "registry/U_PropriedadeRuralDetalhe.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Tests drive the forms through ScriptedAnswers: a handler queued with Act runs while the next
// dialog is open, and the click that opened the dialog returns once it has closed. Expectations
// after the click therefore see the finished result. The property dialog edits the list form's
// Q_Propriedade, while crops, plots, registrations and tenancies have queries of their own on the
// dialog.
class PropriedadeRural : public Entidade2Cliente {
protected:
    void SetUp() override
    {
        Entidade2Cliente::SetUp();
        // Every crop and variety has an id that differs from its code (SOJA is id 1, code 10;
        // MILHO SAFRINHA is id 2, code 201), so a test can tell which of the two was stored.
        // States and units may be there already, hence the on conflict clauses. Company 1 starts
        // as 'AGRI', which the property tab depends on.
        Exec(R"SQL(
            delete from zepra_agr.propriedade_rural_cultura; delete from zepra_agr.talhao;
            delete from zepra_agr.socio; delete from zepra_agr.propriedade_rural_arrendat;
            delete from zepra_agr.propriedade_rural_matricula; delete from zepra_agr.propriedade_rural;
            delete from zepra_agr.variedade; delete from zepra_agr.cultura; delete from zepra_agr.posto_coleta;
            delete from zepra_fis.empresa where codigo_empresa = 1;
            insert into zepra_fis.empresa (codigo_empresa, razao_social, ramo_atividade) values (1, 'COOPERATIVA', 'AGRI');
            insert into zepra_mat.estado (uf, nome) values ('SP', 'SÃO PAULO'), ('MS', 'MATO GROSSO DO SUL')
              on conflict (uf) do update set nome = excluded.nome;
            insert into zepra_mat.unidade_medida (codigo_unidade_medida, descricao) values ('HA', 'HECTARE'),
              ('SC', 'SACA') on conflict (codigo_unidade_medida) do nothing;
            insert into zepra_agr.cultura values (1, 10, 'SOJA'), (2, 20, 'MILHO');
            insert into zepra_agr.variedade values (1, 101, 'SOJA PRECOCE', 1), (2, 201, 'MILHO SAFRINHA', 2);
            insert into zepra_agr.posto_coleta values (1, 'P1', 'POSTO CENTRAL');
        )SQL");
        ClienteExistente();
    }
    static TFormularios Mostra()
    {
        // FormShow is called by hand, so whatever a test wants listed, or wants the form to decide
        // by, has to be in the database before Mostra is called.
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        return f;
    }
    // A stored property of entity 600 with its units and states.
    static void Propriedade(int id, const std::string& nome, const std::string& unidade = "HA",
                            const std::string& uf = "SP")
    {
        // The id serves as the code too, and uf fills both state columns. The texts are pasted
        // into the statement as they are, so a name must not hold an apostrophe. A unit or state
        // that the set-up does not insert gives a property whose code leads nowhere.
        Exec("insert into zepra_agr.propriedade_rural (id_propriedade_rural, codigo_propriedade_rural, nome,"
             " id_entidade, uf, uf_cartorio, unidade_area, unidade_produtividade, tipo_posse) values (" +
             std::to_string(id) + ", " + std::to_string(id) + ", '" + nome + "', 600, '" + uf + "', '" + uf + "', '" +
             unidade + "', 'SC', 'P')");
    }
    // The cast is unchecked: use it only on the dialog opened by the property buttons, not on the
    // dialogs of its children.
    static TF_PropriedadeRuralDetalhe& Form(QDialog& d) { return static_cast<TF_PropriedadeRuralDetalhe&>(d); }
    static void Fecha(TFormularios& f, QDialog& d)
    {
        // Cancelling first drops any edit still pending in the shared query, so after closing the
        // table holds only what was saved earlier in the dialog.
        f->Q_Propriedade.Cancel();
        Form(d).B_Sair->click();
    }
};

TEST_F(PropriedadeRural, ANewPropertysDefaultsAndTheTenantsTab)
{
    TFormularios f = Mostra();
    ASSERT_TRUE(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->TabPropriedade)));
    std::string padroes;
    // Each flag starts at the opposite of the value expected, so the test fails if the dialog
    // never opens.
    bool arrendVisivel = true, arrendDepois = false, radio = false;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        TF_PropriedadeRuralDetalhe& p = Form(d);
        db::TQuery& q = f->Q_Propriedade;
        // Joined in the order ownership, direct planting, precision farming, leased area, then
        // whether the code equals the id. The comparison is a bool, which to_string turns into 1,
        // giving "P|0|0|0|1".
        padroes = q.FieldByName("Tipo Posse").AsString() + "|" + q.FieldByName("Plantio Direto").AsString() + "|" +
                  q.FieldByName("Possui Agricultura Precisão").AsString() + "|" +
                  q.FieldByName("Área Arrendada").AsString() + "|" +
                  std::to_string(q.FieldByName("Propriedade Rural").AsFloat() ==
                                 q.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat());
        arrendVisivel = p.PageControl1->isTabVisible(p.PageControl1->indexOf(p.TabArrend));
        radio = p.AdrockDBRadioGroup1->isEnabled();
        // The index is set in code and the click signal then emitted by hand, standing in for the
        // user's click. The tab is looked at right after, before anything is saved.
        p.AdrockDBRadioGroup1->SetItemIndex(1);
        emit p.AdrockDBRadioGroup1->clicked(1);
        arrendDepois = p.PageControl1->isTabVisible(p.PageControl1->indexOf(p.TabArrend));
        q.FieldByName("Nome").AsString("SÍTIO BOA VISTA");
        // Ownership is also written to the field directly, so the stored 'A' does not rest on the
        // radio group passing its choice on.
        q.FieldByName("Tipo Posse").AsString("A");
        p.B_Grava->click();
    });
    f->b_add_propriedade->click();
    EXPECT_EQ(padroes, "P|0|0|0|1");
    EXPECT_FALSE(arrendVisivel) << "an owner's property has no tenancy tab";
    EXPECT_TRUE(radio) << "chosen while the property is new";
    EXPECT_TRUE(arrendDepois) << "choosing the tenant shows it at once";
    // Inside a concatenation PostgreSQL writes a boolean out as "true"; selected on its own it
    // would arrive as "t".
    EXPECT_EQ(Scalar("select nome || ':' || tipo_posse || ':' || (codigo_propriedade_rural = id_propriedade_rural)"
                     " from zepra_agr.propriedade_rural where id_entidade = 600"),
              "SÍTIO BOA VISTA:A:true");
    EXPECT_EQ(f->Q_Propriedade.RecordCount(), 1);
    // Once stored the owner/tenant choice stays.
    bool radioDepois = true, arrendAoAlterar = false;
    answers.Act([&](QDialog& d) {
        radioDepois = Form(d).AdrockDBRadioGroup1->isEnabled();
        arrendAoAlterar = Form(d).PageControl1->isTabVisible(Form(d).PageControl1->indexOf(Form(d).TabArrend));
        Fecha(f, d);
    });
    f->b_mod_propriedade->click();
    EXPECT_FALSE(radioDepois);
    EXPECT_TRUE(arrendAoAlterar);
}

TEST_F(PropriedadeRural, ACropOnAPropertyNotSavedYetSavesItFirstAndStoresIds)
{
    TFormularios f = Mostra();
    std::string periodo, cultura;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        TF_PropriedadeRuralDetalhe& p = Form(d);
        f->Q_Propriedade.FieldByName("Nome").AsString("FAZENDA NOVA");
        // Queued from inside the outer handler, just before the button that opens the crop dialog,
        // so the nested dialog gets this handler while the property dialog is still open.
        answers.Act([&](QDialog& c) {
            auto& crop = static_cast<TF_PropriedadeRuralCulturaDetalhe&>(c);
            db::TQuery& q = p.Q_CulturaSafra;
            periodo = q.FieldByName("Safra / Safrinha").AsString() + std::to_string(crop.RgPlantio->ItemIndex());
            // Codes are entered here, not ids: crop 10 and variety 101 both belong to rows with id
            // 1.
            q.FieldByName("Cultura").AsInteger(10);
            q.FieldByName("Variedade").AsInteger(101);
            q.FieldByName("Área Plantio").AsFloat(12.5);
            q.FieldByName("Unidade Plantio").AsString("HA");
            // No focus moves in this test, so the exit handler is called directly; it fills in the
            // crop's description from the code.
            crop.EditDe("DBEdit_Cultura")->OnExit(crop.EditDe("DBEdit_Cultura"));
            cultura = q.FieldByName("Descrição Cultura").AsString();
            crop.B_Grava->click();
        });
        p.BtAdicionaSafra->click();
        // The property itself is never saved by its own button. Its pending edit is cancelled
        // here, so the row found below can only come from adding the crop.
        Fecha(f, d);
    });
    f->b_add_propriedade->click();
    EXPECT_EQ(periodo, "Safra0");
    EXPECT_EQ(cultura, "SOJA");
    // Read as name, crop id 1 for code 10, variety id 1 for code 101, 1 for "Safra", and the area.
    // The join finds a row only if the crop carries its new property's id.
    EXPECT_EQ(Scalar("select p.nome || ':' || c.id_cultura || ':' || c.id_variedade || ':' || c.safra_safrinha || ':' ||"
                     " c.area_plantio from zepra_agr.propriedade_rural p join zepra_agr.propriedade_rural_cultura c"
                     " on c.id_propriedade_rural = p.id_propriedade_rural"),
              "FAZENDA NOVA:1:1:1:12.5")
        << "the property first, then its crop, both committed";

    // New codes of an existing crop and plot become their ids; an unknown
    // one stores none.
    const std::string id = Scalar("select id_propriedade_rural from zepra_agr.propriedade_rural");
    // The plot is stored with crop id 1, so the dialog below has to turn an id back into a
    // description.
    Exec("insert into zepra_agr.talhao (id_talhao, id_propriedade_rural, nome, id_cultura_atual) values (7, " + id +
         ", 'TALHÃO 1', 1)");
    // A second form is opened so that it loads the property as stored, along with the plot just
    // inserted behind the first form's back.
    TFormularios g = Mostra();
    ScriptedAnswers outra;
    outra.Act([&](QDialog& d) {
        TF_PropriedadeRuralDetalhe& p = Form(d);
        outra.Act([&](QDialog& c) {
            p.Q_CulturaSafra.FieldByName("Cultura").AsInteger(20);
            // No variety has code 999, so the save is expected to leave the id null instead of
            // keeping the earlier 1.
            p.Q_CulturaSafra.FieldByName("Variedade").AsInteger(999);
            p.Q_CulturaSafra.FieldByName("Safra / Safrinha").AsString("Safrinha");
            static_cast<TF_DetailGrid5&>(c).B_Grava->click();
        });
        p.BtModificaSafra->click();
        outra.Act([&](QDialog& c) {
            EXPECT_EQ(p.Q_Talhao.FieldByName("Descrição Cultura Atual").AsString(), "SOJA");
            p.Q_Talhao.FieldByName("Cultura Atual").AsInteger(20);
            p.Q_Talhao.FieldByName("Variedade Anterior").AsInteger(201);
            static_cast<TF_DetailGrid5&>(c).B_Grava->click();
        });
        p.BtModificaTalhao->click();
        Fecha(g, d);
    });
    g->b_mod_propriedade->click();
    // The coalesce is needed because a null in a concatenation would make the whole result null.
    // Code 20 became id 2, the unknown variety shows as "-", and "Safrinha" is stored as 0.
    EXPECT_EQ(Scalar("select id_cultura || ':' || coalesce(id_variedade::text, '-') || ':' || safra_safrinha"
                     " from zepra_agr.propriedade_rural_cultura"),
              "2:-:0");
    EXPECT_EQ(Scalar("select id_cultura_atual || ':' || id_variedade_anterior from zepra_agr.talhao"), "2:2");
}

TEST_F(PropriedadeRural, ARegistrationSavesAPendingChangeFirstACropDoesNot)
{
    Propriedade(900, "ESTÂNCIA VELHA");
    TFormularios f = Mostra();
    ScriptedAnswers answers;
    std::string antesDaCultura;
    answers.Act([&](QDialog& d) {
        TF_PropriedadeRuralDetalhe& p = Form(d);
        db::TQuery& q = f->Q_Propriedade;
        q.FieldByName("Nome").AsString("ESTÂNCIA NOVA");
        answers.Act([&](QDialog& c) {
            // The registration is given up; only the save of the property that came before its
            // dialog matters here.
            p.Q_Matricula.Cancel();
            static_cast<TF_DetailGrid5&>(c).B_Sair->click();
        });
        p.b_AdicionaMatricula->click();
        q.FieldByName("Nome").AsString("ESTÂNCIA OUTRA");
        answers.Act([&](QDialog& c) {
            // Read from the table while the crop dialog is open, the one moment that shows whether
            // opening it saved the property. The query already holds "ESTÂNCIA OUTRA" by then, the
            // table still "ESTÂNCIA NOVA". This property was stored beforehand; a new one is saved
            // first by the same button.
            antesDaCultura = Scalar("select nome from zepra_agr.propriedade_rural");
            p.Q_CulturaSafra.Cancel();
            static_cast<TF_DetailGrid5&>(c).B_Sair->click();
        });
        p.BtAdicionaSafra->click();
        Fecha(f, d);
    });
    f->b_mod_propriedade->click();
    EXPECT_EQ(antesDaCultura, "ESTÂNCIA NOVA") << "saved before the registration, not before the crop";
    // "ESTÂNCIA OUTRA" was never saved, and Fecha cancelled it.
    EXPECT_EQ(Scalar("select nome from zepra_agr.propriedade_rural"), "ESTÂNCIA NOVA");
}

TEST_F(PropriedadeRural, TheTenancysDueDateIsTwelveDaysPerMonth)
{
    const rtl::TDateTime agora = 45000.75; // an afternoon
    // Six months give 6 × 12 = 72 days, and the time of day (.75) is dropped, so the result is
    // 45072 exactly. With zero months the date is the same day at midnight.
    EXPECT_EQ(VencimentoArrendamento(agora, 6), 45000 + 72);
    EXPECT_EQ(VencimentoArrendamento(agora, 0), 45000);
    Propriedade(900, "ESTÂNCIA VELHA");
    // No where clause is needed: the set-up emptied the table, so property 900 is its only row.
    Exec("update zepra_agr.propriedade_rural set tipo_posse = 'A'");
    TFormularios f = Mostra();
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        TF_PropriedadeRuralDetalhe& p = Form(d);
        answers.Act([&](QDialog& c) {
            auto& a = static_cast<TF_PropriedadeRuralDetalheArrendatario&>(c);
            db::TQuery& q = p.Q_Arrendatario;
            EXPECT_EQ(q.FieldByName("VALOR_CUSTO_CONTRATO").AsFloat(), 0);
            q.FieldByName("NUMERO_REGISTRO").AsString("R-77");
            q.FieldByName("VALIDADE_CONTRATO").AsInteger(6);
            // Called by hand in place of leaving the validity field; it works out the due date
            // from the 6 months entered above, which must therefore be set first.
            a.ValidadeExit(&a);
            a.B_Grava->click();
        });
        p.b_AdicionaArrend->click();
        Fecha(f, d);
    });
    f->b_mod_propriedade->click();
    EXPECT_EQ(Scalar("select data_vencimento = current_date + 72 from zepra_agr.propriedade_rural_arrendat"
                     " where numero_registro = 'R-77'"),
              "t");
}

TEST_F(PropriedadeRural, APostcodeNotRegisteredIsRefused)
{
    Propriedade(900, "ESTÂNCIA VELHA");
    TFormularios f = Mostra();
    std::vector<std::string> mensagens;
    std::string endereco;
    bool abortou = false;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        TF_PropriedadeRuralDetalhe& p = Form(d);
        db::TQuery& q = f->Q_Propriedade;
        auto* cep = p.findChild<ui::TDBEdit*>("DBEdit_CEP");
        // The value goes into the field, and Reload brings the edit into line with it before the
        // exit handler is called.
        q.FieldByName("CEP").AsString("99999-999");
        cep->Reload();
        {
            // This inner object collects the messages shown during the refused check alone. Its
            // block ends before the second postcode is tried, so that one runs under the outer
            // answers again.
            ScriptedAnswers dentro;
            try {
                p.CEPExit(cep);
            } catch (const rtl::EAbort&) {
                // The refusal is a message followed by EAbort. It is caught here so that the same
                // dialog can go on to try a registered postcode.
                abortou = true;
            }
            for (const ui::ShownDialog& s : dentro.Shown()) mensagens.push_back(s.text);
        }
        q.FieldByName("CEP").AsString("15015-000");
        cep->Reload();
        p.CEPExit(cep);
        endereco = q.FieldByName("Endereço").AsString() + "|" + q.FieldByName("Cidade").AsString() + "|" +
                   q.FieldByName("UF").AsString();
        Fecha(f, d);
    });
    f->b_mod_propriedade->click();
    EXPECT_TRUE(abortou);
    EXPECT_EQ(mensagens, std::vector<std::string>{"Cep inexistente no cadastro!"});
    EXPECT_EQ(endereco, "RUA BERNARDINO DE CAMPOS|SÃO JOSÉ DO RIO PRETO|SP");
}

TEST_F(PropriedadeRural, PropertiesAndChildrenWithMissingCodesAreListedAndCanGo)
{
    // One property has an unknown unit, the other an unknown state. A listing that joined units or
    // states strictly would lose one of them.
    Propriedade(900, "SEM UNIDADE", "XX");
    Propriedade(901, "SEM ESTADO", "HA", "ZZ");
    // Crop 77 and unit XX are both unknown, so the child rows face the same test as their
    // property.
    Exec("insert into zepra_agr.propriedade_rural_cultura (id_propriedade_rural_cultura, id_propriedade_rural,"
         " id_cultura, unidade_plantio) values (1, 900, 77, 'XX')");
    Exec("insert into zepra_agr.talhao (id_talhao, id_propriedade_rural, nome, unidade_area) values (1, 900, 'T', 'XX')");
    TFormularios f = Mostra();
    ASSERT_EQ(f->Q_Propriedade.RecordCount(), 2) << "both listed";
    int culturas = 0, talhoes = 0;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        culturas = Form(d).Q_CulturaSafra.RecordCount();
        talhoes = Form(d).Q_Talhao.RecordCount();
        Fecha(f, d);
    });
    f->b_mod_propriedade->click();
    EXPECT_EQ(culturas, 1);
    EXPECT_EQ(talhoes, 1);
    // Answers the confirmation that deleting asks for. The list stands on property 900, the one
    // whose children were counted above, so 901 is the one left.
    answers.Answer(ui::mrYes);
    f->b_exclui_propriedade->click();
    EXPECT_EQ(Scalar("select string_agg(nome, ',') from zepra_agr.propriedade_rural"), "SEM ESTADO");
    EXPECT_EQ(f->Q_Propriedade.RecordCount(), 1);
}

TEST_F(PropriedadeRural, OnlyAnAgriculturalCompanyShowsTheTab)
{
    // Changed before Mostra, since the form settles the tab's visibility while it is being opened.
    Exec("update zepra_fis.empresa set ramo_atividade = 'FRIG' where codigo_empresa = 1");
    TFormularios f = Mostra();
    EXPECT_FALSE(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->TabPropriedade)));
}

} // namespace
