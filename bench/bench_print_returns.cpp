// A Harvel return print run of 200 returns to the page dump, measured as
// bench_print_outgoing measures the Harvel invoice run (bench/Rastro.h): the
// statements per return, which must not grow from 100 returns to 200, and
// the run against its statements sent bare (goal: at most 1.3). Every round
// starts from returns never printed, so each records its returns.
#include <QtGlobal>

#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/Rastro.h"
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "contract/U_Devolucao_Nota_Saida.h"
#include "print/component/Connector.h"
#include "print/component/PrintDialogs.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Harvel.h"
#include "tests/support/TestDatabase.h"

namespace {

using clock_type = std::chrono::steady_clock;

// 200 returns shaped as the demo's 60001: three products of invoice 30001
// with its discount, an entry invoice of their own.
const char* kDevolucoes = R"SQL(
    insert into zepra_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, especie,
                                        serie, data_entrada, data_emissao, frete, despesas_acessorias, descontos,
                                        especie_volumes, tipo_frete, peso_bruto, peso_liquido,
                                        sequencial_transportadora, codigo_natureza_operacao, total_produtos, valor_total)
        select 70000 + g, 8000 + g, 1, 30001, 'NF', '1', timestamp '2026-03-16 00:00:00',
               timestamp '2026-03-16 00:00:00', 0, 0, 0, 'CAIXAS', 'C', 42.6, 39.3, 30801, 1201, 178.50, 178.50
          from generate_series(1, 200) g;
    insert into zepra_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada)
        select 70000 + g, 70000 + g from generate_series(1, 200) g;
    insert into zepra_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
        select 70000 + g, 70000 + g, 30001 from generate_series(1, 200) g;
    insert into zepra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota,
                                                  sequencial_produto, quantidade, peso, valor_unitario)
        select (70000 + g) * 10 + n, 70000 + g, 30100 + n, n, n * 12.5 + 0.3, 28 + n * 0.75
          from generate_series(1, 200) g, generate_series(1, 3) n;
)SQL";

class Execucao {
public:
    Execucao()
    {
        form_ = std::make_unique<TF_Devolucao_Nota_Saida>();
        form_->PrintDialog1.Resposta = true;
        grid_.DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria_);
    }

    // The first n bench returns, never printed, on the connection the host
    // lends the module (the selection is the connection's own).
    void Seleciona(int n)
    {
        quarion::test::Exec("update zepra_ven.devolucao_cliente set situacao = null, numero_nota_entrada = null"
                            " where id_devolucao_cliente > 70000");
        quarion::test::Exec(DataModule_Library->Database1.Handle(),
                            "delete from zepra.clausula_in;"
                            "insert into zepra.clausula_in (numero, chave) select 70000 + g, 0 from generate_series(1, "
                            + std::to_string(n) + ") g");
    }
    // The host's list on the first return and the run's time over the selection.
    double Executa()
    {
        form_->ApontaDevolucao(70001);
        memoria_->Limpa();
        const auto t0 = clock_type::now();
        ex_impressao_nota_devolucao_harvel(form_.get(), &grid_);
        return std::chrono::duration<double>(clock_type::now() - t0).count();
    }
    std::size_t Bytes() const { return memoria_->Bytes().size(); }

private:
    std::shared_ptr<printgrid::MemoryConnector> memoria_ = std::make_shared<printgrid::MemoryConnector>();
    std::unique_ptr<TF_Devolucao_Nota_Saida> form_;
    TPrintGrid grid_;
};

} // namespace

int main()
{
    // Nothing is shown: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    try {
        printgrid::GaranteAplicacaoQt();
        quarion::test::Exec(bench::Arquivo(QUARION_SOURCE_DIR "/db/demo/30_nota_saida.sql"));
        quarion::test::Exec(bench::Arquivo(QUARION_SOURCE_DIR "/db/demo/60_nota_devolucao.sql"));
        quarion::test::Exec(kDevolucoes);
        quarion::CarregaModulo();
        quarion::test::Exec("delete from zepra.zepra_session");
        DBSync(nullptr, quarion::test::Connect(), nullptr);
        DataModule_Library->SetEmpresa(1);

        {
        Execucao e;
        bench::Mede({"Harvel return print run of 200 returns", DataModule_Library->Database1.Handle(),
                     [&](int n) { e.Seleciona(n); }, [&] { return e.Executa(); }, [&] { return e.Bytes(); }});
        }
        // The form goes before the module's database does.
        LibExit();
        return 0;
    } catch (const std::exception& x) {
        std::fprintf(stderr, "bench_print_returns: %s\n", x.what());
        return 1;
    }
}
