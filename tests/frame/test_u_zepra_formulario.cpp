// The screen services of U_ZEPRA: preferences on the real server, locking
// controls and the unsaved-change test.
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quarion::test::Exec;
using quarion::test::Scalar;

// Exercises the screen services on real widgets that are never shown: saving and restoring check
// boxes per user, locking and unlocking controls, and telling whether a dataset's current row
// differs from its old values. A Tela's boxes are saved to a database row, changed, then read
// back, and the result is compared as a string of digits. The setup loads the module before
// handing it the connection those calls use. ComoUsuario changes the role of that same session, so
// a test that switches must switch back before it relies on the first user again.
class FormularioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        quarion::CarregaModulo();
        Exec("delete from zepra.zepra_session");
        DBSync(nullptr, quarion::test::Connect(), nullptr);
    }
    // The module's session as another database user, and back.
    static void ComoUsuario(const char* role)
    {
        // The role is set on the module's own connection, so the services called next run as that
        // user; a null role goes back to the login user.
        PGconn* c = DataModule_Library->Database1.Handle();
        PQclear(PQexec(c, role ? (std::string("set role ") + role).c_str() : "reset role"));
    }
};

// A screen part: a check box directly inside, one inside a group box, and a
// data-aware check box, which is not one of the screen's choices.
struct Tela {
    // Owns every control below, directly or through the group box, and deletes them with itself;
    // the raw pointers are only for access.
    QWidget painel;
    QCheckBox* cbClientes;
    QCheckBox* cbInativos;
    ui::TDBCheckBox* dbAtivo;
    Tela()
    {
        auto* l = new QVBoxLayout(&painel);
        cbClientes = new QCheckBox("Clientes", &painel);
        // The object name becomes the section name in the stored text, as in [cbClientes].
        cbClientes->setObjectName("cbClientes");
        auto* grupo = new QGroupBox("Filtro", &painel);
        auto* lg = new QVBoxLayout(grupo);
        cbInativos = new QCheckBox("Inativos", grupo);
        cbInativos->setObjectName("cbInativos");
        lg->addWidget(cbInativos);
        dbAtivo = new ui::TDBCheckBox(grupo);
        dbAtivo->setObjectName("dbAtivo");
        lg->addWidget(dbAtivo);
        l->addWidget(cbClientes);
        l->addWidget(grupo);
    }
    // One digit per box, in the order cbClientes, cbInativos, dbAtivo: "011" means that only the
    // first is unchecked.
    std::string Estado() const
    {
        return std::string(cbClientes->isChecked() ? "1" : "0") + (cbInativos->isChecked() ? "1" : "0") +
               (dbAtivo->isChecked() ? "1" : "0");
    }
    void Marca(bool a, bool b, bool c)
    {
        cbClientes->setChecked(a);
        cbInativos->setChecked(b);
        dbAtivo->setChecked(c);
    }
};

TEST_F(FormularioTest, PreferencesInsertThenUpdateAndOneRowPerUser)
{
    Exec("delete from zepra.preferencia_usuario");
    Tela t;
    t.Marca(true, false, true);
    GravaPreferenciaUsuario("F_Entidade2", &t.painel);
    EXPECT_EQ(Scalar("select count(*) from zepra.preferencia_usuario"), "1");
    // Kept to prove later that the second save changed this row and did not replace it with a new
    // one.
    const std::string id = Scalar("select id_preferencia_usuario from zepra.preferencia_usuario");
    // The text is INI in Latin-1: a section per box, CR LF line ends and a blank line after each.
    // dbAtivo is checked here and still gets no section.
    EXPECT_EQ(Scalar("select convert_from(preferencia, 'LATIN1') from zepra.preferencia_usuario"),
              "[cbClientes]\r\nChecked=True\r\n\r\n[cbInativos]\r\nChecked=False\r\n\r\n");

    t.Marca(false, true, false);
    GravaPreferenciaUsuario("F_Entidade2", &t.painel);
    // With a single row each max() is just that row's value, so the three checks fit in one
    // string, "1:<id>:zepra".
    EXPECT_EQ(Scalar("select count(*) || ':' || max(id_preferencia_usuario) || ':' || max(username) "
                     "from zepra.preferencia_usuario"),
              "1:" + id + ":zepra")
        << "the second save updates the same row";

    ComoUsuario("zepra_user");
    t.Marca(true, true, false);
    GravaPreferenciaUsuario("F_Entidade2", &t.painel);
    // Clears the boxes so that the "110" below can only come from the stored row.
    t.Marca(false, false, false);
    LerPreferenciaUsuario("F_Entidade2", &t.painel);
    EXPECT_EQ(t.Estado(), "110") << "the other user reads his own row";
    ComoUsuario(nullptr);
    // "zepra" sorts before "zepra_user", so position 0 means that the first user's row still holds
    // his second save, untouched by the other user's.
    EXPECT_EQ(Scalar("select string_agg(username || '=' || convert_from(preferencia, 'LATIN1'), '|' "
                     "order by username) from zepra.preferencia_usuario")
                  .find("zepra=[cbClientes]\r\nChecked=False"),
              0u);
    EXPECT_EQ(Scalar("select count(*) from zepra.preferencia_usuario"), "2");

    // The opposite of what zepra stored for the two plain boxes, with dbAtivo checked: the read
    // turns "10" into "01" and leaves the last digit at 1, hence "011".
    t.Marca(true, false, true);
    LerPreferenciaUsuario("F_Entidade2", &t.painel);
    EXPECT_EQ(t.Estado(), "011") << "the nested check box is restored; the data-aware one is left alone";
    EXPECT_TRUE(QFile::exists(QString::fromStdString(PastaTemporaria() + "F_Entidade2.INI")));
}

TEST_F(FormularioTest, ReadingPreferences)
{
    struct Case {
        const char* label;
        const char* stored; // nullptr: no row
        // Two digits, cbClientes then cbInativos.
        std::string before, after;
    };
    // The starting state differs from the expected one wherever a value must be applied. In the
    // Talvez case cbClientes stays at 1 while cbInativos goes to 1, so one bad value does not stop
    // the rest from being read.
    const std::vector<Case> cases = {
        {"no row leaves every box", nullptr, "10", "10"},
        {"sections and keys in any case", "[CBCLIENTES]\nchecked=false\n[cbinativos]\nCHECKED=TRUE\n", "10", "01"},
        {"numbers are Booleans", "[cbClientes]\r\nChecked=0\r\n[cbInativos]\r\nChecked=-1\r\n", "10", "01"},
        {"a value that is no Boolean is skipped", "[cbClientes]\nChecked=Talvez\n[cbInativos]\nChecked=True\n",
         "10", "11"},
        {"a box without a section keeps its state", "[cbInativos]\nChecked=True\n", "00", "01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Exec("delete from zepra.preferencia_usuario");
        if (c.stored) {
            PGconn* con = quarion::test::Connect();
            const char* p[1] = {c.stored};
            // The text is bound as a parameter, so its line breaks and brackets arrive unchanged,
            // and is stored in Latin-1 as a save would store it.
            PQclear(PQexecParams(con,
                                 "insert into zepra.preferencia_usuario values "
                                 "(nextval('zepra.sq_preferencia_usuario'), 'zepra', 'F_Teste', convert_to($1, 'LATIN1'))",
                                 1, nullptr, p, nullptr, nullptr, 0));
        }
        Tela t;
        t.Marca(c.before[0] == '1', c.before[1] == '1', false);
        LerPreferenciaUsuario("F_Teste", &t.painel);
        // Drops the digit of dbAtivo, which the cases do not cover.
        EXPECT_EQ(t.Estado().substr(0, 2), c.after);
    }
}

TEST_F(FormularioTest, HabilitaControles)
{
    QWidget painel;
    // Some controls sit in this group box and others directly on the panel, to show that nested
    // ones are reached as well.
    auto* grupo = new QGroupBox(&painel);
    auto* cb = new QCheckBox(grupo);
    auto* edit = new ui::TEdit(grupo);
    auto* dbedit = new ui::TDBEdit(&painel);
    auto* mostra = new ui::TDBText(grupo);
    auto* memo = new ui::TMemo(&painel);
    auto* botao = new ui::TSpeedButton("&Novo", &painel);
    auto* radio = new ui::TRadioGroup(&painel);
    auto* data = new ui::TcxDBDateEdit(&painel);
    auto* valor = new ui::TcxDBCurrencyEdit(&painel);
    auto* combo = new QComboBox(&painel);
    auto* grade = new ui::TDBGrid(&painel);
    auto* cx = new ui::TcxGrid(&painel);
    auto* rotulo = new QLabel(&painel);

    HabilitaControles(&painel, false);
    EXPECT_FALSE(cb->isEnabled());
    // Text edits are locked by making them read-only and stay enabled; the check box above is
    // disabled instead.
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(dbedit->isEnabled());
    EXPECT_TRUE(dbedit->isReadOnly());
    EXPECT_TRUE(mostra->isEnabled());
    EXPECT_TRUE(mostra->isReadOnly());
    // Containers must stay enabled: in Qt a disabled parent disables all its children, and the
    // edits inside would then be disabled too.
    EXPECT_TRUE(grupo->isEnabled());
    EXPECT_TRUE(painel.isEnabled());
    for (QWidget* w : std::vector<QWidget*>{memo, botao, radio, data, valor, cx}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_FALSE(w->isEnabled());
    }
    // Kinds of control that the lock leaves alone.
    for (QWidget* w : std::vector<QWidget*>{combo, grade, rotulo}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_TRUE(w->isEnabled());
    }
    EXPECT_FALSE(data->isReadOnly()) << "a compound control is one control: its inner edit is not touched";

    HabilitaControles(&painel, true);
    EXPECT_TRUE(cb->isEnabled());
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_FALSE(dbedit->isReadOnly());
    // Unlocking is therefore not the exact reverse of locking: a TDBText stays read-only after
    // both calls.
    EXPECT_TRUE(mostra->isReadOnly()) << "a value shown only is never made writable";
    EXPECT_TRUE(memo->isEnabled());
    EXPECT_TRUE(cx->isEnabled());
}

TEST_F(FormularioTest, RegistroAlterado)
{
    db::TQuery q("Data_Base");
    q.SQL.Add("select 1::numeric codigo, 'Açougue'::varchar(20) nome from dual");
    // Keeps the edits in the dataset; each round below ends in Cancel, so none is posted.
    q.CachedUpdates = true;
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q)) << "closed";
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q)) << "browsing";
    q.Edit();
    // Being in edit state is not a change in itself; a field has to differ from its old value.
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName("nome").AsString("Outro");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.FieldByName("nome").AsString("Açougue");
    EXPECT_FALSE(RegistroAlterado(&q)) << "set back to its old value";
    q.Cancel();
    q.Append();
    // A new row has no old values to differ from, so it counts as changed once some field is not
    // Null, as codigo is below.
    EXPECT_FALSE(RegistroAlterado(&q)) << "an inserted row with every field Null";
    q.FieldByName("codigo").AsInteger(2);
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();

    // Open but without a current row, unlike the closed query tested at the start.
    db::TQuery vazia("Data_Base");
    vazia.SQL.Add("select 1 codigo from dual where 1 = 0");
    vazia.Open();
    EXPECT_FALSE(RegistroAlterado(&vazia)) << "no rows";
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before the first QWidget is made, so it is created here,
    // ahead of the tests, and lives until they end.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
