#pragma once

#include "Content/Tracks/TrackLayout.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace Content {

// Track layout files (Content/Tracks/*.track), the one builder of every track template.
//
// A file is plain text, one statement a line; "#" starts a comment. A statement is a keyword, a
// name, then key=value fields in any order. Distances are units along +z; `lane=-1|0|1` stands for
// x = -1.25, 0, 1.25 (or give `x=` directly). Positions on a piece are local to the piece's origin:
// its "Start" marker lies `start` units behind it, its "End" marker `end` units ahead.
//
//   track <Name>                          a track template: a Track over the pieces that follow, laid
//                                         end to end from z = 0 (the first piece's "Start" at 0)
//   piece <Name> start=<f> end=<f> [x= y=]   the next piece of the open track
//   segment <Name> start=<f> end=<f>      a standalone piece template (revive piece, finish piece)
//   pickup <Template> lane= z= [y= count= step=]   a pickup, or a row of `count` every `step` units
//   obstacle <Template> lane= z= [tag=<Tag>]      an obstacle; `tag` replaces the template's tag, which
//                                         holds its passing rules: the runner passes while the tag
//                                         contains its state ("Jumping", "Sliding", "Switching",
//                                         "Running"); "Water" always kills
//   enemy <Template> lane= z=             an enemy (its template carries its own trigger volume)
//   object <Template> lane= z= [y=]       anything else
//   trigger <action> z= [lane=|x=] [width=]   a volume across the lanes that runs one operation when
//                                         the runner enters: winmusic, finish, celebrate (the finish
//                                         sequence of the piece), witchstart, witchend, bridge,
//                                         bridgeend (camera turns), portal, portalexit (the piece's
//                                         theme portal), dash, punch, disarm (attack arming),
//                                         replayfinish (the level's finish piece, when the track's
//                                         tutorial is already done and gone)
//   spawn <Template> z= ahead=<f> [lane=|x=] [width=]   a volume across the lanes that takes a copy
//                                         from the level's pools (a boss's minions, the chase's
//                                         animals) and sets it down on the lane, `ahead` units from
//                                         the runner (behind it when negative), set going
//   step <Name> z= [lane=|x=] [width=]    a tutorial step's volume, with the sequence that shows the
//                                         step's gesture hint while the game stands still; the names,
//                                         in step order, and the gesture that passes each: jump (swipe
//                                         up), slide (down), switchleft (left), switchright (right),
//                                         tackle (down), punch (left), powerup (double tap)
//   cinematic <Name> z= [lane=|x=] [width=]   the tutorial's closing volume; its sequence shows the
//                                         villain
//   villain <Name> z= [lane=|x=] [y=]     the villain the tutorial ends on, hidden until then, with
//                                         its camera "<Name>Cam"
//   sky <Key> color=<r,g,b[,a]> [texture=<name>]   a sky material
//
// A track with steps carries the tutorial (a TutorialSequence on its child "TutorialSequence")
// over them: each step once, all seven, the closing volume and the villain once each.
//
// Every template is registered as an engine template and in the asset catalogue under its name,
// and every sky as a catalogue material. A statement that does not read is reported with its file
// and line and left out; the rest of the file still loads.
class TrackLoader {
public:
    static TrackLayout Parse(const std::string& fileName, const std::string& text);
    // The file's templates and skies registered; its errors logged. Answers the templates registered.
    static int Register(const TrackLayout& layout);
    // A fresh copy of one template of the layout.
    static Engine::GameObject& Build(const TrackLayout::Template& layout);
};

} // namespace Content
