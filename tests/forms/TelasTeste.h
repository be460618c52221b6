#pragma once
// A small list screen and its edit screen over a test table, derived from
// the bases as the registry's screens derive: the list owns its query (with
// cached updates and an update object), the edit form binds its controls to
// the list's data source. Shared by the tests of the bases.
#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <memory>
#include <string>

#include "forms/C_DetailGrid2.h"
#include "forms/C_EntryGrid2.h"
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "tests/support/TestDatabase.h"

namespace teste {

inline const char* kSqlLista =
    "select codigo, descricao, criado, valor from public.unidade_teste where codigo < :limite\n"
    "/* Clausula ORDER BY */\n"
    "order by codigo\n";

// The module loaded and attached to this binary's database, with the test
// table. A change of a row whose code is in public.unidade_falha fails.
inline void PreparaBanco()
{
    quarion::CarregaModulo();
    quarion::test::Exec("delete from zepra.zepra_session");
    DBSync(nullptr, quarion::test::Connect(), nullptr);
    quarion::test::Exec(R"SQL(
        create table public.unidade_teste (codigo numeric primary key, descricao varchar(40),
                                           criado timestamp(0), valor numeric);
        create table public.unidade_falha (codigo numeric);
        create function public.unidade_falha_check() returns trigger language plpgsql as $$
        begin
          if exists (select 1 from public.unidade_falha f
                      where f.codigo in (case when tg_op = 'DELETE' then old.codigo else new.codigo end,
                                         case when tg_op = 'INSERT' then new.codigo else old.codigo end)) then
            raise exception 'gravação recusada para a unidade %', coalesce(new.codigo, old.codigo);
          end if;
          return case when tg_op = 'DELETE' then old else new end;
        end $$;
        create trigger unidade_falha before insert or update or delete on public.unidade_teste
          for each row execute function public.unidade_falha_check();
    )SQL");
}

inline void DadosIniciais()
{
    quarion::test::Exec(R"SQL(
        delete from public.unidade_falha;
        delete from public.unidade_teste;
        insert into public.unidade_teste values (1, 'Caixa', '2024-03-05 00:00:00', 10),
                                                (2, 'Fardo', '2024-03-06 08:30:00', 20),
                                                (3, 'Peça d''água; 2 kg', null, 5);
    )SQL");
}

// The user's rights on the module's own connection (null, 0, 1, ...).
inline void Direitos(const rtl::Variant& noInsert, const rtl::Variant& noUpdate, const rtl::Variant& noDelete)
{
    DataModule_Library->Database1.CallProc("ZEPRA.PKG_ZEPRA.SET_DIREITOS", {noInsert, noUpdate, noDelete});
}

class TF_UnidadeTeste : public TF_EntryGrid2 {
public:
    TF_UnidadeTeste() : qryUnidade("Data_Base")
    {
        setWindowTitle("Unidades");
        qryUnidade.SQL.SetText(kSqlLista);
        qryUnidade.ParamByName("limite").AsInteger(100);
        qryUnidade.CachedUpdates = true;
        updUnidade.InsertSQL.SetText("insert into public.unidade_teste (codigo, descricao, criado, valor) "
                                     "values (:codigo, :descricao, :criado, :valor)");
        updUnidade.ModifySQL.SetText("update public.unidade_teste set codigo = :codigo, descricao = :descricao, "
                                     "criado = :criado, valor = :valor where codigo = :OLD_codigo");
        updUnidade.DeleteSQL.SetText("delete from public.unidade_teste where codigo = :OLD_codigo");
        qryUnidade.SetUpdateObject(&updUnidade);
        dsUnidade = new ui::TDataSource(this, &qryUnidade);
        auto* l = new QVBoxLayout(Cliente);
        DBGrid1 = new ui::TDBGrid(Cliente);
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->SetDataSource(dsUnidade);
        DBGrid1->OnTitleClick = [this](ui::TColumn& c) { OnCliqueTitulo(c); };
        l->addWidget(DBGrid1);
        B_Print->setEnabled(true);
    }
    ~TF_UnidadeTeste() override
    {
        FormDestroy(this);
        dsUnidade->SetDataSet(nullptr);
        DBGrid1->SetDataSource(nullptr);
    }
    void FormCreate(QObject* Sender) override
    {
        TF_EntryGrid2::FormCreate(Sender);
        MainTable = &qryUnidade;
        Grid = DBGrid1;
    }

    db::TQuery qryUnidade;
    db::TUpdateSQL updUnidade;
    ui::TDataSource* dsUnidade;
    ui::TDBGrid* DBGrid1;
};

// The edit screen of the test table on either edit base: the code, the
// description and a data grid in the client area, an extra speed button in
// the tool bar, the edits bound to the list's data source.
template <class TBase>
class TF_UnidadeTesteEdicao : public TBase {
public:
    explicit TF_UnidadeTesteEdicao(ui::TDataSource* fonte)
    {
        this->setWindowTitle("Unidade");
        auto* l = new QVBoxLayout(this->Cliente);
        edCodigo = new ui::TDBEdit(this->Cliente);
        edCodigo->setObjectName("edCodigo");
        edDescricao = new ui::TDBEdit(this->Cliente);
        edDescricao->setObjectName("edDescricao");
        DBGrid1 = new ui::TDBGrid(this->Cliente);
        DBGrid1->setObjectName("DBGrid1");
        B_Extra = new ui::TSpeedButton("E&xtra", this->ToolBar1);
        B_Extra->setObjectName("B_Extra");
        for (QWidget* w : {static_cast<QWidget*>(edCodigo), static_cast<QWidget*>(edDescricao),
                           static_cast<QWidget*>(DBGrid1)})
            l->addWidget(w);
        for (ui::TDBEdit* e : {edCodigo, edDescricao})
            e->SetDataSource(fonte);
        edCodigo->SetDataField("codigo");
        edDescricao->SetDataField("descricao");
    }
    ~TF_UnidadeTesteEdicao() override
    {
        for (ui::TDBEdit* e : {edCodigo, edDescricao})
            e->SetDataSource(nullptr);
    }

    ui::TDBEdit* edCodigo;
    ui::TDBEdit* edDescricao;
    ui::TDBGrid* DBGrid1;
    ui::TSpeedButton* B_Extra;
};

// On the first base the screen names its first field.
class TF_UnidadeTesteDetalhe : public TF_UnidadeTesteEdicao<TF_DetailGrid2> {
public:
    explicit TF_UnidadeTesteDetalhe(ui::TDataSource* fonte) : TF_UnidadeTesteEdicao(fonte)
    {
        FirstTabField = edDescricao;
    }
};

inline void Tecla(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

} // namespace teste
