#pragma once
// The order in which the SOAP proxy units register their interfaces and
// message types while the module loads (soap::EnrolRegistration).
enum OrdemRegistroSoap {
    ordemRegistroCep = 10,
    ordemRegistroSivira = 20,
    ordemRegistroRastreabilidade = 21,
    ordemRegistroInvoiceCare = 22,
    ordemRegistroRotas = 23,
    ordemRegistroAverbacao = 24,
    ordemRegistroQELM = 25,
    ordemRegistroApisulLogProd = 30,
    ordemRegistroCargas = 40,
    ordemRegistroNFe = 50,
    ordemRegistroCTe = 60,
    ordemRegistroMDFe = 70,
    ordemRegistroPamCard = 80,
    // The second copy of the cargo-risk client registers last of all.
    ordemRegistroApisulLog = 1000,
};
