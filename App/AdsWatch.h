#pragma once

#include "Core/Scripts/Core/Ads/AdDelegate.h"

#include "Platform/Engine/Event.h"

namespace App {

class Account;

// Tells the account when a full-screen ad starts and ends and whether it paid its reward; the hub's
// ad events (requests, loads, impressions with their revenue) reach it as analytics lines.
class AdsWatch {
public:
    explicit AdsWatch(Account& account);
    AdsWatch(const AdsWatch&) = delete;
    AdsWatch& operator=(const AdsWatch&) = delete;

    // A full-screen ad, or the please-wait overlay of one on its way, covers the screen.
    static bool AdShowing();

private:
    Engine::Subscription started_;
    Engine::Subscription finished_;
};

} // namespace App
