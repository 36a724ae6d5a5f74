// A page that a run entered without the hub clears: the run save's scene entry calls it on the
// pages it names (the warehouse page is one), so the run needs no header of those pages.
#pragma once

namespace leaf {

class FreshRunPage {
public:
    virtual void clearForFreshRun() = 0;

protected:
    ~FreshRunPage() = default;
};

}  // namespace leaf
