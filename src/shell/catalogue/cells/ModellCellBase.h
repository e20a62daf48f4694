#pragma once

#include "Prelude.h"

namespace platform {
class Button;
class Sprite;
}
namespace model {
class CreatedObject_SO;
}

namespace shell {

class ReverseTimer;

/// One tile of the catalogue: it shows an entry, answers a tap, and may be locked by its countdown.
class ModellCellBase : public Component {
public:
    static void Describe(Schema<ModellCellBase>& schema);

    /// Each kind of cell shows its entry in one of these three. The other two only keep it.
    virtual void SetUpCell(const Sprite* /*modelIcon*/, const model::CreatedObject_SO& entry) { SetEntry(entry); }
    virtual void SetUpURL(const model::CreatedObject_SO& entry) { SetEntry(entry); }
    virtual void SetUpPanel(const model::CreatedObject_SO& entry) { SetEntry(entry); }

    /// A rewarded advert that this cell asked for was watched to its end.
    virtual void OnCellClickFromAd() {}

protected:
    void OnCreate() override;
    virtual void OnTimeOut() {}
    /// Shows the locks that remain once the countdown is out of the way.
    virtual void CheckForTag() {}
    virtual void OnCellClick() {}

    Ref<Button> _selectButton;
    Ref<ReverseTimer> _timer;
    const model::CreatedObject_SO* _createdObjectSo = nullptr;

private:
    /// Also names the cell's object after the entry.
    void SetEntry(const model::CreatedObject_SO& entry);
};

}
