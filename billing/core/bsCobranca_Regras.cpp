/*
 * Keeps the process-wide table from class names to factories, finds a rule's operation by its
 * name, and composes the class names and failure messages that a call to a rule needs.
 */
#include "billing/core/bsCobranca_Regras.h"

#include <map>

#include "billing/core/bsCobranca_Rotinas.h"

namespace {

// Built on first use, because rules register from static objects of other units, whose order of
// construction is not fixed.
std::map<std::string, TbsClasses::TFabrica, std::less<>>& Registro()
{
    static std::map<std::string, TbsClasses::TFabrica, std::less<>> registro;
    return registro;
}

std::vector<std::string>& OrdemRegistro()
{
    static std::vector<std::string> ordem;
    return ordem;
}

} // namespace

const TbsOperacoes::TOperacao* TbsOperacoes::Procurar(std::string_view nome) const
{
    // The first entry wins if a name was published twice.
    for (const auto& [chave, operacao] : itens_)
        if (chave == nome)
            return &operacao;
    return nullptr;
}

void TbsOperacoes::Publicar(std::string nome, TOperacao operacao)
{
    itens_.emplace_back(std::move(nome), std::move(operacao));
}

void TbsClasses::Registrar(const std::string& nome, TFabrica fabrica)
{
    // The name joins the order list only after the map has taken it, so a refused duplicate is not
    // listed again.
    if (!Registro().emplace(nome, fabrica).second)
        throw rtl::Exception("A class named " + nome + " already exists");
    OrdemRegistro().push_back(nome);
}

std::vector<std::string> TbsClasses::Nomes()
{
    return OrdemRegistro();
}

std::unique_ptr<TbsRegraBanco> TbsClasses::Criar(const std::string& nome)
{
    const auto it = Registro().find(nome);
    return it == Registro().end() ? nullptr : it->second();
}

std::string NomeClasseBanco(const std::string& Codigo)
{
    return "TbsBanco" + AjustarTexto(Codigo, 3, false, U'0');
}

std::string MensagemBanco(const char* Modelo, const std::string& Codigo)
{
    std::string m = Modelo;
    const auto at = m.find("%s");
    if (at != std::string::npos)
        m.replace(at, 2, Codigo);
    return m;
}
