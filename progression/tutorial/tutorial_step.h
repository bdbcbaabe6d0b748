// One row of a tutorial's table, and the kinds of row that every tutorial shares.
#pragma once

#include <string>
#include <vector>

#include "foundation/records/point.h"
#include "platform/scene/instantiate.h"
#include "progression/tutorial/spot.h"

namespace dwellmix {

class IItem;

/// How a step ends.
enum class StepKind {
    Tap,    ///< with a tap anywhere on its overlay
    Merge,  ///< when the player has dragged `cell` onto `onto`; nothing else takes the pointer
    Drop,   ///< when the item in `cell` has dropped another, which a tap on the overlay has it do
    Wait,   ///< with the board's next report; a tap only clears the screen
    Story,  ///< after its last line
    Card,   ///< with its button
};

/// Any function may be empty.
struct TutorialStep {
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    /// Saved as the step ends, and never shown once saved. A step without one is shown whenever it is asked for.
    std::string id;
    StepKind kind = StepKind::Tap;
    Template overlay;
    /// Keys: one for the speech bubble, or a story's lines.
    std::vector<std::string> text;
    Point cell, onto;

    /// While this fails the step is passed over.
    Condition when;
    /// The button that opens the step's panel. Instead of passing the step over, the chain then waits for `when`, with
    /// the hand on that button.
    Spot opener;
    /// There is nothing left to teach, or nothing to teach it with: the step counts as done.
    Condition isMoot;
    bool isOncePerRun = false;

    /// Seconds until the overlay is made. `when` must still hold by then.
    float delay = 0;
    /// Seconds for which the overlay stays unseen, so that the player can enjoy what has just happened.
    float lull = 0;
    Action before;
    Spot spot;
    /// What the words name, or the counter that they are about: kept in view beside the spotlight.
    std::vector<Spot> keepClear;

    /// What `CurrentTut` becomes when the step is shown. A step without one leaves `CurrentTut` as it is.
    std::string lesson;
    /// The lesson outlasts the board's report that ends the step, until a later step names one.
    bool keepsLesson = false;

    Action tap;
    /// Asked after `tap`. When it fails, the id stays unsaved.
    Condition completes;
    /// What follows: another step, or the next of the chain.
    const TutorialStep* then = nullptr;
    bool goesOn = false;
};

TutorialStep MergeStep(std::string id, Template overlay, std::string text, Point from, Point onto);
TutorialStep DropStep(std::string id, Template overlay, std::string text, Point cell);
/// Waits for an oven of that id to finish in `cell`.
TutorialStep BakeStep(std::string id, Template overlay, std::string text, Point cell, std::string ovenID);

/// For `completes`, on a step whose id a later one saves.
inline bool Never() {
    return false;
}

// Of the board in play.
Spot CellSpot(Point cell);
/// The cell of a free item of that id.
Spot ItemSpot(std::string id);
/// Null for an empty cell.
IItem* ItemIn(Point cell);
/// Whether the item in the cell is a chest or an oven whose wait is still running.
bool IsUnlockingIn(Point cell);
/// Whether a tap on the item in the cell would drop an item now, with no popup in the way.
bool CanDropNow(Point cell);
/// No popup is open. It searches the scene, so conditions ask it last.
bool IsScreenClear();

}  // namespace dwellmix
