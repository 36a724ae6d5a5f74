// What a rewarded advert pays, told by the behaviour that pays it, so the page that plays the
// view can say it before the view is watched.
#pragma once

#include <string>

namespace leaf {

class DescribesReward {
public:
    virtual ~DescribesReward() = default;
    // The reward of the view asked for now, as the player reads it ("金叶子X1000").
    virtual std::string rewardText() const = 0;
};

}  // namespace leaf
