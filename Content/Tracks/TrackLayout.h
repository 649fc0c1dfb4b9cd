#pragma once

#include "Platform/Engine/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace Content {

// A track layout file as read, before anything is built from it.
struct TrackLayout {
    enum class ItemKind { Pickup, Obstacle, Enemy, Object, Trigger, Spawn, Step, Cinematic, Villain, Volume };

    // One line placed on a piece: a template (or, for a trigger, an action) at a local position.
    struct Item {
        ItemKind kind = ItemKind::Object;
        std::string name;
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        // A row of `count` copies, `step` apart along z.
        int count = 1;
        float step = 0.0f;
        // Replaces the template's tag: an obstacle's tag carries its passing rules.
        std::optional<std::string> tag;
        // Width of a trigger volume across the lanes, and a volume's depth along the track.
        float width = 4.5f;
        float depth = 1.0f;
        // Where a spawned copy is set down, in units ahead of the runner (behind when negative).
        float ahead = 0.0f;
        int line = 0;
    };

    struct Piece {
        std::string name;
        float start = 0.0f;
        float end = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
        std::vector<Item> items;
    };

    // A template: a track (a ring of pieces) or one standalone piece.
    struct Template {
        std::string name;
        bool isTrack = false;
        std::vector<Piece> pieces;
    };

    struct Sky {
        std::string key;
        Engine::Color color = Engine::Color::white();
        std::optional<std::string> texture;
    };

    std::string fileName;
    std::vector<Template> templates;
    std::vector<Sky> skies;
    // "<file>:<line>: <what>"; the lines they name were left out.
    std::vector<std::string> errors;
};

} // namespace Content
