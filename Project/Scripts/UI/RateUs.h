#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

#include <string>
#include <vector>

// The rating prompt the level-complete screen opens after certain levels: five stars, and a rating
// of four or five sends the player to the app's store page.
class RateUs : public Engine::Component {
public:
    // Scene data: one object per star, in order.
    std::vector<Engine::Ref<Engine::GameObject>> stars;
    // The app's store page (a setting); empty means the store page of this app's identifier.
    std::string storePageUrl;

    void OnShow();
    void OnHide();
    // A star touched, from 0: it and every star before it light up.
    void OnMouseOverStars(int index);
    // Sends the rating and closes the prompt.
    void OnRateUs();

    int StarCount() const { return _starCount; }
    std::string StorePageUrl() const;

private:
    int _starCount = 0;
};
