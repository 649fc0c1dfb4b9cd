#pragma once

namespace App {

// The player's device as the ad mediation SDK stand-in serves it. With fill: every load fills after
// a second, a show lasts three seconds, reports its revenue (and a rewarded one pays), banners come
// up. Without: nothing fills, and the test ads of a debug build are off too.
class AdsDevice {
public:
    static void Script(bool fill);
};

} // namespace App
