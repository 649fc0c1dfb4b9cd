/*
 * Checks how the details handed to ad events are built and read back. The constructor fixes the ad
 * kind, placement id, placement name and network, while the bid value and partner are filled in
 * later through setters.
 */
#include "Core/Scripts/Core/Analytics/IAdEvents.h"

#include <gtest/gtest.h>

using QVR::Core::Ads::AdDelegate;
using AdBidDetails = QVR::Core::Analytics::IAdEvents::AdBidDetails;

namespace {

TEST(AdBidDetailsTest, TakesTheIdBeforeTheNameAndNamesTheAdKind)
{
    const AdBidDetails rewarded(AdDelegate::AdType::rewarded, "rv-123", "RewardedRevive", "Helium");
    // The ad kind goes in as an enumerator but reads back as its name in text.
    EXPECT_EQ(rewarded.AdType(), "rewarded");
    EXPECT_EQ(rewarded.PlacementId(), "rv-123");
    EXPECT_EQ(rewarded.Placement(), "RewardedRevive");
    EXPECT_EQ(rewarded.Network(), "Helium");
    EXPECT_EQ(rewarded.BidValue(), 0.0f);

    EXPECT_EQ(AdBidDetails(AdDelegate::AdType::interstitial, "i", "p", "n").AdType(), "interstitial");
}

TEST(AdBidDetailsTest, PartnerReadsUnknownWhileUnsetOrEmpty)
{
    AdBidDetails details(AdDelegate::AdType::rewarded, "rv-123", "RewardedRevive", "Helium");
    EXPECT_EQ(details.Partner(), "unknown");

    details.SetPartner("mediation_x");
    details.SetBidValue(1.25f);
    EXPECT_EQ(details.Partner(), "mediation_x");
    EXPECT_EQ(details.BidValue(), 1.25f);

    // An empty string and nullopt both undo the earlier "mediation_x", so readers see "unknown"
    // rather than a blank.
    details.SetPartner("");
    EXPECT_EQ(details.Partner(), "unknown");
    details.SetPartner(std::nullopt);
    EXPECT_EQ(details.Partner(), "unknown");
}

} // namespace
