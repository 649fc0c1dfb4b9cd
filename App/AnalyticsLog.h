#pragma once

#include <string>

namespace App {

// Writes what the analytics adapters sent in this session, one call a line: every call that reached
// the attribution SDK ("sdk ...") and the native analytics library ("native ..."). False, with the
// reason in `error`, when the file cannot be written.
bool WriteAnalyticsLog(const std::string& path, std::string& error);

} // namespace App
