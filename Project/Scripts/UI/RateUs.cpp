/*
 * Showing clears the stars, touching one stores its index and lights the row up to it, and sending
 * opens the store page for a high rating and closes the prompt either way.
 */
#include "Project/Scripts/UI/RateUs.h"

#include "Project/Scripts/Core/PlayerData.h"

#include "Platform/Engine/Application.h"

void RateUs::OnShow()
{
    _starCount = 0;
    for (const Engine::Ref<Engine::GameObject>& star : stars) {
        if (star) {
            star->SetActive(false);
        }
    }
}

void RateUs::OnHide() { gameObject().SetActive(false); }

void RateUs::OnMouseOverStars(int index)
{
    // This keeps the zero-based index, not a count: the fourth star stores 3, the lowest value
    // that passes the test in OnRateUs.
    _starCount = index;
    for (std::size_t k = 0; k < stars.size(); ++k) {
        if (stars[k]) {
            stars[k]->SetActive(index >= static_cast<int>(k));
        }
    }
}

void RateUs::OnRateUs()
{
    // Three stars or fewer leave the prompt to come back after the next listed level.
    if (_starCount > 2) {
        PlayerData::SetRateUs(1);
        Engine::Application::OpenURL(StorePageUrl());
    }
    OnHide();
}

std::string RateUs::StorePageUrl() const
{
    if (!storePageUrl.empty()) {
        return storePageUrl;
    }
    return "market://details?id=" + Engine::Application::identifier();
}
