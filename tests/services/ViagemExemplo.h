/*
 * Builds a complete trip in memory as a tree: the trip holds deliveries, each delivery holds
 * invoices, and each invoice holds items. Three nested loops fill it to the size the caller asks
 * for. Values are either fixed or derived from the loop counters, so equal arguments give equal
 * trips. The caller owns the result, and every level owns the one below it.
 */
#pragma once
// A trip of the trip-monitoring service for tests and the benchmark: every
// kind of member set on every level, accents in the texts.
#include "services/SiviraFullWebService.h"

#include <memory>
#include <string>

namespace quarion::test {

// A count of zero leaves that level's list empty. Keep itens within 255 and the other two within
// 32767, since the sequence numbers are cast to 8 and 16 bits.
inline std::unique_ptr<sivira::Viagem> ViagemExemplo(int entregas, int notas, int itens)
{
    using soap::TXSDateTime;
    using soap::TXSDecimal;
    const auto data = [](const char* text) { return std::make_unique<TXSDateTime>(TXSDateTime::FromText(text)); };
    // Amounts are given as text, so no binary floating-point rounding gets in before the decimal
    // is made.
    const auto decimal = [](const char* text) { return std::make_unique<TXSDecimal>(text); };
    auto v = std::make_unique<sivira::Viagem>();
    v->Identificador = "ROM-2024-0042";
    v->EstimativaInicio = data("2024-05-02T06:00:00-03:00");
    v->EstimativaFim = data("2024-05-02T18:30:00-03:00");
    v->IdUnidade = 3;
    v->CNPJUnidade = "12345678000195";
    v->Origem = "Frigorífico São João — Chapecó";
    v->Destino = "";
    v->TemperaturaMinima = -18;
    v->TemperaturaMaxima = -12;
    v->Observacoes = "Carga refrigerada: não romper o lacre";
    v->Placa = "ABC1D23";
    v->Peso = decimal("12500.750");
    v->Valor = decimal("98765.43");
    v->ViagemPrioritaria = 1;
    // Box counts agree across the levels at ten per item: with 2 deliveries, 3 invoices and 4
    // items, the trip has 240, each delivery 120 and each invoice 40.
    v->QtdCaixas = entregas * notas * itens * 10;
    v->PossuiOrdemEspecial = true;
    // In UTC, unlike the -03:00 times above; the items' expiry below has no zone, so all three
    // forms occur.
    v->InicioCarregamento = data("2024-05-02T04:15:00Z");
    for (int e = 1; e <= entregas; ++e) {
        // The reference is to the object on the heap, not to its slot in the list.
        auto& entrega = *v->Entregas.Edit().emplace_back(std::make_unique<sivira::Entrega>());
        entrega.Sequencia = static_cast<std::int16_t>(e);
        entrega.Codigo = "CLI-" + std::to_string(e);
        entrega.Latitude = decimal("-27.1004");
        entrega.Longitude = decimal("-52.6152");
        entrega.EstimativaInicio = data("2024-05-02T09:00:00-03:00");
        entrega.Endereco = "Rua Marechal Floriano, " + std::to_string(100 + e);
        entrega.Cidade = "Concórdia";
        entrega.QtdCaixas = notas * itens * 10;
        entrega.IniRecebManha = "07:00";
        for (int n = 1; n <= notas; ++n) {
            auto& nota = *entrega.NotasFiscais.Edit().emplace_back(std::make_unique<sivira::NotaFiscal>());
            nota.Sequencia = static_cast<std::int16_t>(n);
            // Delivery 2, invoice 3 gives 40203. Numbers stay distinct up to 100 invoices per
            // delivery.
            nota.Numero = std::to_string(40000 + e * 100 + n);
            nota.Serie = 1;
            nota.EstimativaInicio = data("2024-05-02T09:00:00-03:00");
            nota.Valor = decimal("1520.00");
            nota.NomeVendedor = "José Conceição";
            nota.QtdCaixas = itens * 10;
            for (int i = 1; i <= itens; ++i) {
                auto& item = *nota.Itens.Edit().emplace_back(std::make_unique<sivira::Item>());
                item.Sequencia = static_cast<std::uint8_t>(i);
                item.Codigo = "P" + std::to_string(i);
                item.Descricao = "Picanha bovina maturada";
                item.Unidade = "KG";
                // Ten at 15.20 make 152.00 per item. The invoice's 1520.00 is fixed, so it equals
                // the sum only with ten items.
                item.Quantidade = decimal("10");
                item.ValorUnitario = decimal("15.20");
                item.PesoUnitario = decimal("1.000");
                item.PesoTotalBruto = decimal("10.4");
                item.PesoTotalLiquido = decimal("10");
                item.PesoLiquidoUnitario = decimal("1");
                item.CubagemUnitaria = decimal("0.002");
                item.Lote = "L" + std::to_string(i);
                item.ValidoAte = data("2024-08-01T00:00:00");
                item.DiasValidade = 90;
            }
        }
    }
    return v;
}

} // namespace quarion::test
