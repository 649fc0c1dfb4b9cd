#pragma once

#include <map>
#include <string>

namespace App {

class Account;

// Tells the account what the downloadable content groups do: sizes, downloads with their progress,
// completion and failure, as the game's group handles report them.
class ContentWatch {
public:
    explicit ContentWatch(Account& account) : account_(account) {}

    // Call after every frame.
    void Poll();

private:
    struct Seen {
        int state = 0;
        float progress = 0.0f;
    };

    Account& account_;
    std::map<std::string, Seen> seen_;
};

} // namespace App
