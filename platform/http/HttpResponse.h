#pragma once
// What a server answered: status, headers in the order received, body bytes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace http {

using THeaders = std::vector<std::pair<std::string, std::string>>;

struct THttpResponse {
    int StatusCode = 0;
    std::string ReasonPhrase;
    THeaders Headers;
    std::string Body;

    // The first header of that name, compared without regard to case; empty when absent.
    std::string Header(std::string_view name) const;
};

} // namespace http
