#pragma once

// The fixed forms in which the system writes values into its texts (logs, labels, keys, payloads).
// Everything that turns a value into text goes through here, so the forms cannot drift apart.
//
// Enumerations are written by member name through the ToString(Enum) function that sits beside each
// enumeration (ToString(RuntimePlatform::Android) == "Android"); there is no generic form here.

#include "Platform/Engine/DateTime.h"

#include <string>

namespace Engine {

class TextForm {
public:
    // "True" / "False".
    static std::string Bool(bool value);

    // Shortest digits that read back as the same float. Fixed notation while the decimal exponent is
    // in [-4, 7) ("0.0001", "2.5", "1234567"), otherwise scientific with a signed exponent of at
    // least two digits ("1E-05", "1.2345678E+07"). Also "-0", "NaN", "Infinity", "-Infinity".
    static std::string Float(float value);
    // The same for doubles, fixed while the exponent is in [-4, 15).
    static std::string Double(double value);

    static std::string Int(long long value);

    // "HH:mm:ss", each part at least two digits.
    static std::string Time(int hours, int minutes, int seconds);
    static std::string TimeOfDay(const DateTime& value);
};

} // namespace Engine
