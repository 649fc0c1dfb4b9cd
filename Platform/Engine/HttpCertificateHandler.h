#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// A further check of an https server's certificate. The client always validates the certificate
// in the standard way first (chain to a trusted authority, validity period, host name of the
// request); only a certificate that passed reaches ValidateCertificate, so a handler can refuse a
// connection but never make an invalid certificate acceptable.
class HttpCertificateHandler {
public:
    virtual ~HttpCertificateHandler() = default;

    // The DER bytes of the server's own certificate, once the connection is up and before the
    // request is sent. False fails the request.
    virtual bool ValidateCertificate(const std::vector<std::uint8_t>& certificateData) = 0;
};

} // namespace Engine
