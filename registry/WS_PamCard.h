#pragma once
// The client side of PamCard's transactional service: the SOAP interface
// WSTransacional with its one operation, execute, and its message types. A
// request names a context and carries key/value fields; the reply is a list
// of key/value fields. The address is a setting (the integration row of the
// service); nothing here knows a server.
#include "frame/TempoLeitura.h"
#include "platform/soap/HTTPRIO.h"

#include <memory>
#include <string>
#include <vector>

// The namespace of the service's types.
inline constexpr const char* kNamespacePamCard = "http://webservice.pamcard.jee.pamcary.com.br";
// Where the service lives under its server.
inline constexpr const char* kCaminhoPamCard = "/sistemapamcard/services/WSTransacional";

class fieldTO : public soap::TRemotable {
public:
    soap::TOptional<std::string> key;
    soap::TOptional<std::string> value;
};

// The fields of a request, and the reply.
using responseTO = std::vector<std::unique_ptr<fieldTO>>;

class requestTO : public soap::TRemotable {
public:
    soap::TOptional<std::string> context;
    soap::TOptional<responseTO> fields;
};

class WSTransacional : public TClienteSoap {
public:
    using TClienteSoap::TClienteSoap;

    responseTO execute(const requestTO& arg0);
};

// The service at Addr. UseWSDL is kept for the callers that ask for it: the
// transport reads no service description, so both ways call Addr itself.
// Without HTTPRIO an object of its own is made, with the services' read
// time-out; an empty Addr leaves the call to fail before anything is sent.
std::unique_ptr<WSTransacional> GetWSTransacional(bool UseWSDL, const std::string& Addr,
                                                  soap::THTTPRIO* HTTPRIO = nullptr);
