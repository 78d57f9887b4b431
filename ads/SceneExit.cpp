#include "ads/SceneExit.h"

void SceneExit::leaveBy(AD_MODE mode) {
    switch (mode) {
    case AD_MODE::RELOAD:
        reload();
        break;
    case AD_MODE::SELECT:
        selectScene();
        break;
    case AD_MODE::NEXT:
        nextScene();
        break;
    }
}
