// zepra-host calls each print entry point by the kind its name picks: the
// stand-alone kind takes exactly the stand-alone invoice family, and no
// other kind takes any of them.
#include <gtest/gtest.h>

#include "host/EntryKinds.h"
#include "print/EntryPoints.h"

namespace {

using quarion::print::Familia;

TEST(EntryKinds, TheStandaloneKindTakesExactlyTheStandaloneFamily)
{
    int avulsas = 0;
    for (const auto& e : quarion::print::kEntryPoints) {
        const bool avulsa = e.familia == Familia::NotaAvulsa;
        avulsas += avulsa;
        EXPECT_EQ(host::IsStandaloneInvoice(e.nome), avulsa) << e.nome;
        if (avulsa) {
            EXPECT_FALSE(host::IsOutgoingInvoice(e.nome)) << e.nome;
            EXPECT_FALSE(host::IsCertificateOrGuide(e.nome)) << e.nome;
        }
    }
    EXPECT_EQ(avulsas, 27);
}

TEST(EntryKinds, TheOutgoingKindTakesTheOutgoingFamily)
{
    for (const auto& e : quarion::print::kEntryPoints) {
        if (e.familia == Familia::NotaSaida) {
            EXPECT_TRUE(host::IsOutgoingInvoice(e.nome)) << e.nome;
        }
    }
}

// The host picks the last kind that matches, in no fixed order: a return
// entry point must match the return kind alone.
TEST(EntryKinds, TheReturnKindTakesExactlyTheReturnFamily)
{
    int devolucoes = 0;
    for (const auto& e : quarion::print::kEntryPoints) {
        const bool devolucao = e.familia == Familia::NotaDevolucao;
        devolucoes += devolucao;
        EXPECT_EQ(host::IsReturnInvoice(e.nome), devolucao) << e.nome;
        if (devolucao) {
            EXPECT_FALSE(host::IsOutgoingInvoice(e.nome)) << e.nome;
            EXPECT_FALSE(host::IsStandaloneInvoice(e.nome)) << e.nome;
            EXPECT_FALSE(host::IsCertificateOrGuide(e.nome)) << e.nome;
        }
    }
    EXPECT_EQ(devolucoes, 20);
}

// The slips' names hold "nota_saida", yet they take a titles dataset: only
// the slip kind takes them, and the bill kind exactly the trade bills.
TEST(EntryKinds, TheSlipAndBillKindsTakeExactlyTheirFamilies)
{
    int boletos = 0, duplicatas = 0;
    for (const auto& e : quarion::print::kEntryPoints) {
        const bool boleto = e.familia == Familia::Boleto;
        const bool duplicata = e.familia == Familia::Duplicata;
        boletos += boleto;
        duplicatas += duplicata;
        EXPECT_EQ(host::IsBankSlip(e.nome), boleto) << e.nome;
        EXPECT_EQ(host::IsTradeBill(e.nome), duplicata) << e.nome;
        if (boleto || duplicata) {
            EXPECT_FALSE(host::IsOutgoingInvoice(e.nome)) << e.nome;
            EXPECT_FALSE(host::IsStandaloneInvoice(e.nome)) << e.nome;
            EXPECT_FALSE(host::IsReturnInvoice(e.nome)) << e.nome;
            EXPECT_FALSE(host::IsCertificateOrGuide(e.nome)) << e.nome;
        }
    }
    EXPECT_EQ(boletos, 5);
    EXPECT_EQ(duplicatas, 5);
}

TEST(EntryKinds, TheServiceKindTakesExactlyTheServiceInvoice)
{
    int servicos = 0;
    for (const auto& e : quarion::print::kEntryPoints) {
        const bool servico = e.familia == Familia::NotaSaidaServico;
        servicos += servico;
        EXPECT_EQ(host::IsServiceInvoice(e.nome), servico) << e.nome;
        if (servico) {
            EXPECT_FALSE(host::IsOutgoingInvoice(e.nome)) << e.nome;
            EXPECT_FALSE(host::IsStandaloneInvoice(e.nome)) << e.nome;
            EXPECT_FALSE(host::IsReturnInvoice(e.nome)) << e.nome;
            EXPECT_FALSE(host::IsCertificateOrGuide(e.nome)) << e.nome;
            EXPECT_FALSE(host::IsBankSlip(e.nome)) << e.nome;
            EXPECT_FALSE(host::IsTradeBill(e.nome)) << e.nome;
        }
    }
    EXPECT_EQ(servicos, 1);
}

} // namespace

