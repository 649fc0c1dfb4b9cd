/*
 * Runs the component on a tiny generated picture and reads the resulting sprite back as a string
 * of rows, bottom row first. The expected strings follow from the fill amount times the four-row
 * height.
 */
#include "Support/EngineFixture.h"

#include "Project/Scripts/UI/Character Selection/FillCheck.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/Image.h"

#include <string>

namespace {

using Engine::Color;

class FillCheckTest : public Testing::EngineFixture {
protected:
    // A 2 x 4 picture, opaque white but for a transparent pixel at (1, 3), filled to `fill`.
    Engine::Image& Picture(float fill)
    {
        Engine::Texture2D texture("Bar", 2, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 2; ++x) {
                texture.SetPixel(x, y, x == 1 && y == 3 ? Color::clear() : Color::white());
            }
        }
        auto& image = Engine::GameObject::Create("Image").AddComponent<Engine::Image>();
        image.SetSprite(Engine::Sprite::Create(texture, {0.0f, 0.0f, 2.0f, 4.0f}));
        image.SetFillAmount(fill);
        return image;
    }

    static void Check(Engine::Image& image)
    {
        Engine::GameObject& go = Engine::GameObject::Create("Check");
        // The object stays inactive while the component is added and given its image. On an active
        // object the component would start up before the image was set.
        go.SetActive(false);
        go.AddComponent<FillCheck>().image.Reset(&image);
        go.SetActive(true);
    }

    // Each row from the bottom: "w" white, "r" red, "." clear.
    static std::string Rows(const Engine::Image& image)
    {
        std::string rows;
        const Engine::Texture2D& texture = image.sprite()->texture();
        for (int y = 0; y < texture.height(); ++y) {
            for (int x = 0; x < texture.width(); ++x) {
                const Color c = texture.GetPixel(x, y);
                // Alpha is tested first, so a clear pixel reads "." whatever its colour. Only
                // exact red gives "r".
                rows += c.a == 0.0f ? '.' : c == Color::red() ? 'r' : 'w';
            }
            rows += y + 1 < texture.height() ? "|" : "";
        }
        return rows;
    }
};

TEST_F(FillCheckTest, RowsFromTheFillLevelUpTurnRedWhereThePictureShows)
{
    Engine::Image& half = Picture(0.5f);
    Check(half);
    // 0.5 of 4 rows is 2, so rows 0 and 1 stay white and rows 2 and 3 turn red. The clear pixel at
    // the top right stays clear.
    EXPECT_EQ(Rows(half), "ww|ww|rr|r.");
    EXPECT_EQ(half.sprite()->pivot(), (Engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(half.sprite()->rect().width, 2.0f);

    Engine::Image& quarter = Picture(0.25f);
    Check(quarter);
    // 0.25 of 4 rows is 1, so red starts at row 1.
    EXPECT_EQ(Rows(quarter), "ww|rr|rr|r.");

    Engine::Image& full = Picture(1.0f);
    Check(full);
    // A full picture puts the fill level at row 4, past the last row, so nothing turns red.
    EXPECT_EQ(Rows(full), "ww|ww|ww|w.");
}

TEST_F(FillCheckTest, WithoutAnImageItWarnsAndChangesNothing)
{
    // Added to an active object with no image assigned, so the warning comes from start-up alone.
    Engine::GameObject::Create("Check").AddComponent<FillCheck>();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Image component or object to instantiate not assigned!"));
}

} // namespace
