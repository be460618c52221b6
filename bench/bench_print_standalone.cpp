// A Fardel stand-alone print run of 200 invoices to the page dump, and a
// Pelwick run of 200 numbered at print time (controla_formulario 0), each
// measured as bench_print_outgoing measures the Harvel run (bench/Rastro.h):
// the statements per invoice, which must not grow from 100 invoices to 200,
// and the run against its statements sent bare (goal: at most 1.3). Every
// round starts from invoices never printed (and Pelwick's from the same
// counter), so each numbers and records its invoices.
#include <QtGlobal>

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/ConfirmaSetup.h"
#include "bench/Rastro.h"
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "contract/U_Nota_Avulsa.h"
#include "print/component/Connector.h"
#include "print/component/PrintDialogs.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Dunmere_Fardel.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Pelwick.h"
#include "tests/support/TestDatabase.h"

namespace {

using clock_type = std::chrono::steady_clock;

// 200 invoices of company 4 shaped as the demo's 32001: three items, two
// titles, a body observation.
const char* kNotas = R"SQL(
    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, origem,
                                      sequencial_categoria_pedido, sequencial_transportadora, codigo_natureza_operacao,
                                      data_emissao, data_saida, frete, despesas_acessorias, tipo_frete,
                                      quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, placa_veiculo,
                                      valor_ipi, observacoes_corpo, total_produtos, valor_total)
        select 60000 + g, 6000 + g, 4, 30001, 'M', 32, 32801, 5101, timestamp '2026-03-09 00:00:00',
               timestamp '2026-03-10 08:00:00', 0, 0, 'F', 30, 'CAIXAS', 931.5, 900.75, 'CPS2B45', 0,
               'Entrega na doca 2, das 7h às 11h.', 14000.00, 14000.00
          from generate_series(1, 200) g;
    insert into zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                             descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                             valor_total, icms, codigo_situacao_tributaria)
        select (60000 + g) * 10 + i, 60000 + g, 20100 + i, 'Corte bovino resfriado ' || i, 'CX', i * 5,
               200.5 + i * 12.25, 21.40 + i * 0.5, 4666.67, 12, '000'
          from generate_series(1, 200) g, generate_series(1, 3) i;
    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        select 600000 + g, 60000 + g, 1, 1, 5101, 9333.80, 12, 1120.06, 'Redução de base', 1
          from generate_series(1, 200) g;
    insert into zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
                                          data_vencimento, data_vencimento_original, valor)
        select 6000000 + g * 10 + p, '000000-' || p, 4, 30001, timestamp '2026-03-09 00:00:00' + p * interval '30 days',
               timestamp '2026-03-09 00:00:00' + p * interval '30 days', 7000.00
          from generate_series(1, 200) g, generate_series(1, 2) p;
    insert into zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
        select 6000000 + g * 10 + p, 60000 + g from generate_series(1, 200) g, generate_series(1, 2) p;
)SQL";

// 200 invoices of company 1 shaped as the demo's 38101 for the Pelwick
// form: four items, the first a lot-kept product with an observation (the
// packaging declaration at the foot), two titles.
const char* kPelwick = R"SQL(
    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, origem,
                                      sequencial_categoria_pedido, sequencial_transportadora, codigo_natureza_operacao,
                                      data_emissao, data_saida, frete, despesas_acessorias, tipo_frete,
                                      quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, placa_veiculo,
                                      valor_ipi, observacoes_corpo, observacoes_adicionais, total_produtos, valor_total)
        select 61000 + g, 0, 1, 30001, 'M', 32, 32801, 5101, timestamp '2026-03-18 00:00:00',
               timestamp '2026-03-18 00:00:00', 0, 0, 'F', 32, 'CAIXAS', 842.0, 801.0, 'PLW3C21', 0,
               'Entrega na doca 2.', 'Mercadoria conservada entre 0 e 4 graus.', 18000.00, 18000.00
          from generate_series(1, 200) g;
    insert into zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                             descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                             valor_total, icms, codigo_situacao_tributaria, tipo)
        select (61000 + g) * 10 + i, 61000 + g, p.codigo_produto, p.descricao, 'CX', i * 4, 180.5 + i * 10.25,
               20.90 + i * 0.5, 4500.00, 12, '000', 'P'
          from generate_series(1, 200) g, generate_series(1, 4) i
          join lateral (select codigo_produto, descricao from zepra_ven.produto order by codigo_produto
                         offset i - 1 limit 1) p on true;
    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        select 610000 + g, 61000 + g, 1, 1, 5101, 12000.00, 12, 1440.00, 'Redução de base', 1
          from generate_series(1, 200) g;
    insert into zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
                                          data_vencimento, data_vencimento_original, valor)
        select 6100000 + g * 10 + p, '000000-' || p, 1, 30001, timestamp '2026-03-18 00:00:00' + p * interval '30 days',
               timestamp '2026-03-18 00:00:00' + p * interval '30 days', 9000.00
          from generate_series(1, 200) g, generate_series(1, 2) p;
    insert into zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
        select 6100000 + g * 10 + p, 61000 + g from generate_series(1, 200) g, generate_series(1, 2) p;
)SQL";

// Each round prints invoices never printed; Pelwick's take their numbers
// from the same counter each round.
void Desmarca()
{
    // Both batches lie above 60000, so the first update frees Fardel's 60001 to 60200 and
    // Pelwick's 61001 to 61200 alike, while only Pelwick's lose their number. The title update
    // keeps what follows the hyphen: '001234-2' becomes '000000-2', so the instalment survives and
    // the number part is zeros as inserted.
    quarion::test::Exec("update zepra_mat.nota_saida set situacao = null where sequencial_nota_saida > 60000;"
                        "update zepra_mat.nota_saida set nota_saida = 0 where sequencial_nota_saida > 61000;"
                        "update zepra_mat.nota_saida_sequencia set sequencia_nota = 999 where codigo_empresa = 1;"
                        "delete from zepra_mat.diario_numeracao;"
                        "update zepra_fin.titulo_receber set numero_titulo = '000000' || substr(numero_titulo,"
                        " strpos(numero_titulo, '-')) where sequencial_titulo_receber > 6000000");
}

// Ties one form, its grid and an in-memory output together for a measured run. Keep one instance
// alive at a time: each constructor takes over the global F_Nota_Avulsa and each destructor nulls
// it, so an older instance dying late would clear the pointer of the newer one. That is why main
// gives each run its own block.
class Execucao {
public:
    // The connector already exists when this body starts, through its member initializer, so the
    // grid can be pointed at it as soon as the form is built.
    Execucao()
    {
        form_ = std::make_unique<TF_Nota_Avulsa>();
        F_Nota_Avulsa = form_.get();
        // Pages go to memory as a dump, which keeps printer and disk time out of the figures and
        // lets Bytes report the size.
        form_->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria_);
    }
    // The destructor body runs before the members are destroyed, so the global is already null
    // when the form itself goes.
    ~Execucao() { F_Nota_Avulsa = nullptr; }

    // The first n bench invoices from primeira on, never printed.
    void Seleciona(int n, int primeira = 60001)
    {
        // Must come before each selection, otherwise a second round would meet invoices that the
        // previous one had numbered and recorded.
        Desmarca();
        // Goes through the module's own connection, since the selection belongs to the connection
        // that prints. The old rows are deleted first, so a round of 200 after one of 100 holds no
        // duplicates. With primeira 61001 and n 100 the rows are 61000 + g, that is 61001 to
        // 61100.
        quarion::test::Exec(DataModule_Library->Database1.Handle(),
                            "delete from zepra.clausula_in;"
                            "insert into zepra.clausula_in (numero, chave) select " + std::to_string(primeira - 1)
                            + " + g, 0 from generate_series(1, " + std::to_string(n) + ") g");
    }
    // Returns the seconds of the print routine alone. Call Seleciona before every run, as this
    // neither resets nor selects invoices. The routine is a parameter because both forms print
    // through the same signature, with Fardel's as the default.
    double Executa(void (*rotina)(QObject*, TPrintGrid*) = ex_impressao_nota_avulsa_dunmere_fardel)
    {
        // Emptied before the clock starts, so clearing is not timed and the dump holds this run
        // only.
        memoria_->Limpa();
        const auto t0 = clock_type::now();
        rotina(form_.get(), &form_->PrintGrid);
        return std::chrono::duration<double>(clock_type::now() - t0).count();
    }
    // Size of the dump left by the latest Executa; it is zeroed at the start of the next one.
    std::size_t Bytes() const { return memoria_->Bytes().size(); }

private:
    // Declared before form_, so it is built first and destroyed last, outliving the form whose
    // grid writes to it. The class keeps its own share to clear and measure the buffer between
    // runs.
    std::shared_ptr<printgrid::MemoryConnector> memoria_ = std::make_shared<printgrid::MemoryConnector>();
    std::unique_ptr<TF_Nota_Avulsa> form_;
};

} // namespace

// Sets up in a strict order: data first, then the module, its connection and the company, and only
// then the forms and the measured runs.
int main()
{
    // Nothing is shown: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    try {
        // Qt picks its platform when the application object is created, so the variable above has
        // to be set before this call.
        printgrid::GaranteAplicacaoQt();
        quarion::test::Exec(bench::Arquivo(QUARION_SOURCE_DIR "/db/demo/30_nota_saida.sql"));
        quarion::test::Exec(bench::Arquivo(QUARION_SOURCE_DIR "/db/demo/32_nota_avulsa.sql"));
        // Ids are computed so that the two batches never collide: invoice 60001 gets items 600011
        // to 600013 and titles 6000011 and 6000012, while Pelwick's first title is 6100011, beyond
        // Fardel's last, 6002012.
        quarion::test::Exec(kNotas);
        quarion::test::Exec(bench::Arquivo(QUARION_SOURCE_DIR "/db/demo/38_nota_avulsa_pelwick.sql"));
        // Each item takes the product at offset i - 1 in code order, so at least four products
        // must exist by now. With fewer, the inner lateral join would silently drop items and the
        // invoices would be shorter than intended.
        quarion::test::Exec(kPelwick);
        // There is no where clause, so every configuration row changes and the Fardel run works
        // under the same setting.
        quarion::test::Exec("update zepra.config_zepra set controla_formulario = 0");
        quarion::CarregaModulo();
        quarion::test::Exec("delete from zepra.zepra_session");
        // Hands the module a connection opened for it. Database1.Handle() is read only after this
        // point, both for the selection and for the measurement.
        DBSync(nullptr, quarion::test::Connect(), nullptr);
        // The invoices of kNotas belong to company 4.
        DataModule_Library->SetEmpresa(4);
        // Declared outside both blocks, so it stays alive through the two runs and until the try
        // block is left.
        bench::ConfirmaSetup confirma;

        {
        Execucao e;
        // Mede drives the round through the three callbacks: select n invoices, run and time the
        // print, report the dump's size. The selection starts at the default, 60001.
        bench::Mede({"Fardel stand-alone print run of 200 invoices", DataModule_Library->Database1.Handle(),
                     [&](int n) { e.Seleciona(n); }, [&] { return e.Executa(); }, [&] { return e.Bytes(); }});
        }
        {
        // A fresh form for the second run; the first one was destroyed with its block, so its
        // destructor cannot null the global set here.
        Execucao e;
        // Pelwick's invoices, and the counter that Desmarca puts back, are those of company 1, so
        // the switch has to precede the first round.
        DataModule_Library->SetEmpresa(1);
        // Starting at 61001 skips the Fardel batch, which Desmarca resets too but which must not
        // enter this selection.
        bench::Mede({"Pelwick stand-alone print run of 200 invoices", DataModule_Library->Database1.Handle(),
                     [&](int n) { e.Seleciona(n, 61001); },
                     [&] { return e.Executa(ex_impressao_nota_avulsa_pelwick); }, [&] { return e.Bytes(); }});
        }
        // Both forms are gone by now, closed with their blocks, so none outlives the module's
        // database.
        LibExit();
        return 0;
    } catch (const std::exception& x) {
        // Unwinding has already destroyed a live Execucao, so the global form pointer is null
        // again here.
        std::fprintf(stderr, "bench_print_standalone: %s\n", x.what());
        return 1;
    }
}
