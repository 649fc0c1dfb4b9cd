#pragma once

#include "Platform/Engine/HttpCertificateHandler.h"

#include <cstdint>
#include <vector>

namespace QVR::Core::DataManagement {

// The framework's certificate check for its GET requests: the server certificate is accepted only
// when it passes the standard validation (chain to a trusted root, validity period, host name).
// The engine's client performs that validation before it asks a handler, so what reaches this
// handler has already passed, and it never accepts anything the standard validation refused.
class CertificateHandlerImpl : public Engine::HttpCertificateHandler {
public:
    bool ValidateCertificate(const std::vector<std::uint8_t>& certificateData) override;
};

} // namespace QVR::Core::DataManagement
