// The customers at the same address, shown before an entity takes the
// customer role: the list, and what each button lets happen.
#include "registry/U_Entidade2_Cliente_EnderecoR.h"

#include <gtest/gtest.h>

#include "platform/ui/GridViews.h"
#include "registry/U_Entidade2_Cliente.h"
#include "tests/registry/EntidadeTeste.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Entity 701 is a registered customer and 700 is not, so opening the customer role for 700 with
// the address check switched on has exactly one row to list.
class Entidade2Endereco : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        Exec("update zepra.config_zepra set validar_endereco_cliente = 1");
        Entidade(700, "AÇOUGUE NOVO LTDA", "J", "11.222.333/0001-81");
        Entidade(701, "AÇOUGUE ANTIGO LTDA", "J", "11.444.777/0001-61");
        Tipo(701, kCliente);
        Exec("insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, cgc, cep, endereco, numero,"
             " bairro, data_cadastro, origem) values (701, 701, 'AÇOUGUE ANTIGO LTDA', '11.444.777/0001-61',"
             " '15015-000', 'RUA BERNARDINO DE CAMPOS', '100', 'CENTRO', '2020-05-04', 'C')");
    }
    void TearDown() override
    {
        // An assertion that fails inside a dialog step can leave the transaction open, so it is
        // rolled back here, and the global form pointer is emptied before the next test.
        if (Banco().InTransaction()) Banco().Rollback();
        F_Entidade2_Cliente = nullptr;
    }
};

TEST_F(Entidade2Endereco, TheButtonsDecideWhetherTheCustomerFormOpens)
{
    struct Caso {
        const char* botao;
        bool abre;
    };
    const Caso casos[] = {{"&Cancelar", false}, {"&Confirmar", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        TDetalhe d = AbreDetalhe(700);
        ScriptedAnswers answers;
        std::vector<ui::ShownDialog> vistos;
        bool marcado = false;
        // Steps are queued before the click that needs them, because a click that opens a modal
        // dialog does not return until that dialog has closed. The outer step drives the entity
        // form, the inner ones the dialogs opened from it.
        answers.Act([&](QDialog&) {
            answers.Act([&](QDialog& dialogo) {
                auto& f = static_cast<TF_Entidade2_Cliente_EnderecoR&>(dialogo);
                EXPECT_EQ(f.windowTitle().toStdString(), "Entidade - Clientes com mesmo endereço");
                db::TQuery& q = *f.dsEnderecos->DataSet();
                ASSERT_EQ(q.RecordCount(), 1);
                EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsInteger(), 701);
                EXPECT_EQ(q.FieldByName("CNPJ").AsString(), "11.444.777/0001-61");
                EXPECT_EQ(f.grdEnderecos->Column(0).Caption, "Código");
                EXPECT_TRUE(ui::testing::ClickButton(dialogo, c.botao));
            });
            answers.Act([&](QDialog&) {
                answers.Answer(ui::mrNo);
                F_Entidade2_Cliente->B_Sair->click();
            });
            d->rbCliente->click();
            d->bbEditTipoEntidade->click();
            marcado = d->rbCliente->isChecked();
            // The list of dialogs is copied before the closing steps, so the question asked on
            // leaving cannot enter the comparison.
            vistos = answers.Shown();
            d->situacao = "A";
            answers.Answer(ui::mrNo);
            d->B_Sair->click();
        });
        ui::ShowModal(*d);
        std::vector<std::string> formularios;
        for (const ui::ShownDialog& s : vistos)
            if (s.kind == ui::ShownDialog::Form) formularios.push_back(s.form);
        // Cancel leaves two forms in the list, the entity form and the address list; Confirm adds
        // the customer form as the third.
        std::vector<std::string> esperados{"F_Entidade2_Detalhe", "F_Entidade2_Cliente_EnderecoR"};
        if (c.abre) esperados.push_back("F_Entidade2_Cliente");
        EXPECT_EQ(formularios, esperados);
        EXPECT_EQ(marcado, c.abre) << "refused: the choice goes";
        EXPECT_EQ(d->cadastraEnderecoCliente, c.abre);
        // TearDown runs once per test, not once per case, so an open transaction has to end here
        // before the next button is tried.
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

} // namespace
