// What the pages need of the window that hosts them; the main window
// implements it, so the pages know nothing of the window itself.
#pragma once

class PageHost {
public:
    // Enables "APPLY" exactly while workingConfig and appliedConfig encode differently.
    virtual void UpdateApplyButton() = 0;
    // Glass Mode takes "0.7mm" out of the Basic page's lift-off list and puts it back.
    virtual void RemoveLod07Entry() = 0;
    virtual void RestoreLod07Entry() = 0;

protected:
    ~PageHost() = default;
};
