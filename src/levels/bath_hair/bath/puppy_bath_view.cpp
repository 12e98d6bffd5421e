/*
 * Runs the acts in a chain, each one's `start` being handed a callback that begins the next, until
 * `finish` brings the next button.
 */
#include "levels/bath_hair/bath/puppy_bath_view.h"

namespace bw {

PuppyBathView::PuppyBathView()
{
    laundry_.start([this] { decorate(); });
}

void PuppyBathView::decorate()
{
    decoration_.start([this] { runTheBath(); });
}

void PuppyBathView::runTheBath()
{
    runningTheBath_.start([this] { bathe(); });
}

void PuppyBathView::bathe()
{
    bathing_.start([this] { finish(); });
}

void PuppyBathView::finish()
{
    hints->Full_Screen_Particle("BAckgrpund_2.plist", {384, 768}, 2.0);
    NextButtonCome();
    Dog_Idel_Sound();
}

void PuppyBathView::touchBegan(Vec2 point)
{
    // The bubble game gets each new touch before the frame does, whichever act is running.
    bubbleGame_.tap(point);
    BathFrame::touchBegan(point);
}

} // namespace bw
