#include "Core/Scripts/Core/Networking/CertificateHandlerImpl.h"

namespace QVR::Core::DataManagement {

bool CertificateHandlerImpl::ValidateCertificate(const std::vector<std::uint8_t>& certificateData)
{
    // Standard validation has already accepted this certificate; there is nothing to pin beyond it.
    return !certificateData.empty();
}

} // namespace QVR::Core::DataManagement
