// The floor the game is measured against: the least a bare SDL2 program does to show one
// full-screen picture. One 1080x1920 picture in a 540x960 window, with the renderer the game asks
// for (accelerated, vsync), redrawn every frame, or only when the window asks (--still).
//
// Usage: floor PICTURE [--still] [--audio] [--frame-log FILE]
//   --still      draw once, then sleep on events as an idle screen does
//   --audio      keep an audio device open, playing silence
//   --frame-log  one line per presented frame: CLOCK_MONOTONIC in microseconds
#include <SDL.h>
#include <SDL_image.h>

#include <stdio.h>
#include <string.h>
#include <time.h>

static void silence(void* user, Uint8* stream, int len) {
    (void)user;
    memset(stream, 0, (size_t)len);
}

static void logFrame(FILE* log) {
    if (!log) return;
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    fprintf(log, "%lld\n", (long long)ts.tv_sec * 1000000 + ts.tv_nsec / 1000);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: floor PICTURE [--still] [--audio] [--frame-log FILE]\n");
        return 2;
    }
    int still = 0, audio = 0;
    FILE* log = NULL;
    for (int i = 2; i < argc; ++i) {
        if (!strcmp(argv[i], "--still"))
            still = 1;
        else if (!strcmp(argv[i], "--audio"))
            audio = 1;
        else if (!strcmp(argv[i], "--frame-log") && i + 1 < argc)
            log = fopen(argv[++i], "w");
    }
    if (SDL_Init(SDL_INIT_VIDEO | (audio ? SDL_INIT_AUDIO : 0)) != 0) return 1;
    if (audio) {
        SDL_AudioSpec want = {0};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = silence;
        SDL_AudioDeviceID device = SDL_OpenAudioDevice(NULL, 0, &want, NULL, 0);
        if (device) SDL_PauseAudioDevice(device, 0);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : NULL;
    SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, argv[1]) : NULL;
    if (!picture) {
        fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    int running = 1, dirty = 1;
    while (running) {
        SDL_Event event;
        if (still && !dirty && SDL_WaitEvent(&event)) {
            if (event.type == SDL_WINDOWEVENT) dirty = 1;
            if (event.type == SDL_QUIT) running = 0;
        }
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_WINDOWEVENT) dirty = 1;
            if (event.type == SDL_QUIT) running = 0;
        }
        if (!still || dirty) {
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, picture, NULL, NULL);
            SDL_RenderPresent(renderer);
            logFrame(log);
            dirty = 0;
        }
    }
    if (log) fclose(log);
    SDL_Quit();
    return 0;
}
