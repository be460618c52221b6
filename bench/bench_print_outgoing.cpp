// A Harvel print run of 200 demo invoices to the page dump, a Pelwick run of
// 200 selected through NotasSelecionadas, each numbered afresh, and a Colvane
// run of the same invoices, each numbered from the counter. The statements
// the run sends are taken from libpq's trace of one run: their count per
// invoice (which must not grow with the number of invoices: a run of 100 and
// one of 200 are compared), and the same statements, with the same values,
// sent bare through libpq on the same connection in the run's own round
// trips, each distinct statement prepared once per bare run. Prints both
// best times per invoice over nine alternating rounds and the median of the
// rounds' ratios of the run's to the bare statements' (goal: at most 1.3);
// beside it, for comparison, the bare statements without the database
// layer's savepoints.
#include <QtGlobal>

#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "contract/U_Nota_Faturada.h"
#include "print/component/Connector.h"
#include "print/component/PrintDialogs.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Colvane.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Harvel.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Pelwick.h"
#include "tests/support/TestDatabase.h"
#include "bench/ConfirmaSetup.h"
#include "bench/Rastro.h"

namespace {

using clock_type = std::chrono::steady_clock;

// 200 invoices shaped as the demo's one-sheet invoice 30001: four products,
// a discount, the load's seal and a body note.
const char* kNotas = R"SQL(
    insert into zepra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, sequencial_romaneio, observacao_corpo_nota)
        select 50000 + g, 90000 + g, 1, 30001, 30, 30301, 'Mercadoria conferida na expedição.'
          from generate_series(1, 200) g;
    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                      sequencial_pedido, sequencial_romaneio, id_transportadora, especie, origem,
                                      codigo_natureza_operacao, data_emissao, data_saida, selo_fiscal, frete,
                                      despesas_acessorias, tipo_frete, quantidade_volumes, especie_volumes, marca,
                                      peso_bruto, peso_liquido, observacoes, observacao_corpo)
        select 40000 + g, 4000 + g, 1, 30001, 50000 + g, 30301, 30801, 'NF', 'P', 5101,
               timestamp '2026-03-09 00:00:00', timestamp '2026-03-09 00:00:00', 'SF-4' || g, 0, 0, 'C', 12,
               'CAIXAS', 'AÇÃO', 129.6, 122.4, 'Produto de origem animal inspecionado pelo S.I.F.',
               'Manter refrigerado de 0 a 4 °C.'
          from generate_series(1, 200) g;
    insert into zepra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                              quantidade, peso_liquido, valor_unitario, percentual_desconto,
                                              codigo_situacao_tributaria, aliquota_icms, aliquota_ipi, valor_ipi)
        select (40000 + g) * 100 + n, 40000 + g, 30100 + n, n * 3, n * 12.5 + 0.3, 28 + n * 0.75, 0, '020', 12, 0, 0
          from generate_series(1, 200) g, generate_series(1, 4) n;
    update zepra_mat.nota_saida n
       set total_produtos = i.total, valor_total = i.total
      from (select sequencial_nota_saida, sum(round(peso_liquido * valor_unitario, 2)) total
              from zepra_ven.item_saida_produto group by sequencial_nota_saida) i
     where i.sequencial_nota_saida = n.sequencial_nota_saida and n.sequencial_nota_saida > 40000;
    insert into zepra_ven.desconto_nota_saida (id_desconto_nota_saida, sequencial_nota_saida, tipo_desconto,
                                               percentual, valor)
        select 40000 + g, 40000 + g, 'CO', 3, 38.90 from generate_series(1, 200) g;
    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        select 40000 + g, 40000 + g, 1, 1, 5101, 2544.86, 12, 305.38, 'Base reduzida', 1
          from generate_series(1, 200) g;
)SQL";

// The same 200 invoices as Pelwick's: a general shipment item each and an
// order item with a stock lot; company 1's counter.
const char* kPelwick = R"SQL(
    insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (1, 999)
        on conflict (codigo_empresa) do nothing;
    insert into zepra_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_pedido,
                                         sequencial_nota_saida, tipo_item)
        select 40000 + g, 30301, 50000 + g, 40000 + g, 'GE' from generate_series(1, 200) g;
    insert into zepra_ven.item_pedido (id_item_pedido, sequencial_pedido)
        select 50000 + g, 50000 + g from generate_series(1, 200) g;
    insert into zepra_ven.conta_corrente_produto (sequencial_conta_corrente)
        select 50000 + g from generate_series(1, 200) g;
    insert into zepra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_conta_corrente)
        select 50000 + g, 50000 + g, 50000 + g from generate_series(1, 200) g;
)SQL";

// Each Colvane round numbers invoices never printed, from the same counter.
void Desmarca()
{
    quarion::test::Exec("update zepra_mat.nota_saida set situacao = null, nota_saida = sequencial_nota_saida - 36000"
                        " where sequencial_nota_saida > 40000;"
                        "update zepra_mat.nota_saida_sequencia set sequencia_nota = 1999 where codigo_empresa = 1;"
                        "delete from zepra_mat.diario_numeracao");
}

class Execucao {
public:
    Execucao()
    {
        form_ = std::make_unique<TF_Nota_Faturada>();
        F_Nota_Faturada = form_.get();
        form_->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria_);
        form_->PrintGrid3.DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria_);
    }
    ~Execucao() { F_Nota_Faturada = nullptr; }

    // The selection of the first n bench invoices, on the connection the
    // host lends the module (the selection is the connection's own).
    void Seleciona(int n)
    {
        quarion::test::Exec(DataModule_Library->Database1.Handle(),
                            "delete from zepra.clausula_in;"
                            "insert into zepra.clausula_in (numero, chave) select 40000 + g, 0 from generate_series(1, "
                            + std::to_string(n) + ") g");
    }
    // Pelwick's: the keys in the form's list, the invoices not yet printed.
    void SelecionaLista(int n)
    {
        std::string lista;
        for (int g = 1; g <= n; ++g)
            lista += (g > 1 ? "," : "") + std::to_string(40000 + g);
        form_->NotasSelecionadas = lista;
        quarion::test::Exec(DataModule_Library->Database1.Handle(),
                            "update zepra_mat.nota_saida set situacao = null where sequencial_nota_saida > 40000");
    }
    // The host's preparation and the run's time over the selection.
    double Executa(void (*rotina)(TF_Nota_Faturada*&) = nota_saida::impressao_nota_saida_harvel)
    {
        form_->PreparaImpressao(40001, 1);
        memoria_->Limpa();
        const auto t0 = clock_type::now();
        rotina(F_Nota_Faturada);
        const auto t1 = clock_type::now();
        return std::chrono::duration<double>(t1 - t0).count();
    }
    std::size_t Bytes() const { return memoria_->Bytes().size(); }

private:
    std::shared_ptr<printgrid::MemoryConnector> memoria_ = std::make_shared<printgrid::MemoryConnector>();
    std::unique_ptr<TF_Nota_Faturada> form_;
};

} // namespace

int main()
{
    // Nothing is shown: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    try {
        printgrid::GaranteAplicacaoQt();
        quarion::test::Exec(bench::Arquivo(QUARION_SOURCE_DIR "/db/demo/30_nota_saida.sql"));
        quarion::test::Exec(kNotas);
        quarion::test::Exec(kPelwick);
        quarion::CarregaModulo();
        quarion::test::Exec("delete from zepra.zepra_session");
        DBSync(nullptr, quarion::test::Connect(), nullptr);
        DataModule_Library->SetEmpresa(1);

        {
        Execucao e;
        bench::Mede({"Harvel print run of 200 invoices", DataModule_Library->Database1.Handle(),
                     [&](int n) { e.Seleciona(n); }, [&] { return e.Executa(); }, [&] { return e.Bytes(); }});
        }
        {
        bench::ConfirmaSetup confirma;
        Execucao e;
        bench::Mede({"Pelwick print run of 200 invoices", DataModule_Library->Database1.Handle(),
                     [&](int n) { e.SelecionaLista(n); },
                     [&] { return e.Executa(nota_saida::impressao_nota_saida_pelwick); }, [&] { return e.Bytes(); }});
        }
        {
        bench::ConfirmaSetup confirma;
        Execucao e;
        bench::Mede({"Colvane print run of 200 invoices", DataModule_Library->Database1.Handle(),
                     [&](int n) { Desmarca(); e.Seleciona(n); },
                     [&] { return e.Executa(nota_saida::impressao_nota_saida_colvane); }, [&] { return e.Bytes(); }});
        }
        // The form goes before the module's database does.
        LibExit();
        return 0;
    } catch (const std::exception& x) {
        std::fprintf(stderr, "bench_print_outgoing: %s\n", x.what());
        return 1;
    }
}
