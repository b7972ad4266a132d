/*
 * Counts updates and swaps the renderer's material each time `fps` of them have passed, until the
 * list ends or starts over.
 */
#include "core/sprites/AniTexture.h"

namespace lf {

void AniTexture::Start()
{
    renderer = GetComponent<Renderer>();
    renderer->SetSortingLayer(sortingLayer);
}

void AniTexture::Update()
{
    if (!isStart)
        return;
    if (nowFps >= fps) {
        // Of 4 materials only 0 to 2 are shown; reaching 3 ends or restarts the play.
        if (nowFrame >= std::ssize(materials) - 1) {
            if (!isLoop) {
                isStart = false;
                isEnd = true;
                return;
            }
            nowFrame = 0;
        }
        renderer->material = materials.at(nowFrame++);
        nowFps = 0;
    }
    ++nowFps;
}

void AniTexture::StartAni()
{
    isStart = true;
    isEnd = false;
    nowFps = 0;
    nowFrame = 0;
}

} // namespace lf
