// The page around the game: says plainly when the browser cannot run it, shows the download's
// progress, then starts the game on the canvas. Runs before the game's own scripts.
"use strict";
(function () {
  const cover = document.getElementById("cover");
  const message = document.getElementById("message");
  const progress = document.getElementById("progress");
  const bar = progress.firstElementChild;

  function stop(text) {
    progress.hidden = true;
    message.textContent = text;
    cover.hidden = false;
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    stop("This browser cannot run the game: it has no WebAssembly. Please open the page in a current browser.");
    return;
  }
  const canvas = document.getElementById("canvas");
  const probe = document.createElement("canvas");
  if (!(probe.getContext("webgl") || probe.getContext("experimental-webgl"))) {
    stop("This browser cannot run the game: WebGL is off or missing. Please turn on hardware acceleration, or open the page in another browser.");
    return;
  }

  // Chromium hands a touch's moves on to the game's touch listeners only while something listens
  // for pointer moves on the canvas too (without it a finger's drag never moves); this listener is
  // that something and does nothing else.
  canvas.addEventListener("pointermove", function () {}, { passive: true });

  // The game's data package reports its download as "Downloading data... (done/total)".
  function showStatus(text) {
    const counts = /\((\d+)\/(\d+)\)/.exec(text || "");
    if (counts && Number(counts[2]) > 0) {
      bar.style.width = Math.round((100 * Number(counts[1])) / Number(counts[2])) + "%";
      message.textContent = "Loading… " + Math.round(Number(counts[2]) / 1048576) + " MB";
    } else if (text) {
      message.textContent = text.replace(/\.\.\./g, "…");
    }
  }

  // On a phone the game takes the whole screen, upright, from the first touch that lets a page do so.
  function fillPhoneScreen() {
    if (!matchMedia("(pointer: coarse)").matches || document.fullscreenElement) return;
    const root = document.documentElement;
    if (!root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: "hide" })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("portrait"))
      .catch(() => {});
  }
  document.addEventListener("touchend", fillPhoneScreen, { once: true });

  window.Module = {
    canvas: canvas,
    arguments: new URLSearchParams(location.search).getAll("arg"),
    setStatus: showStatus,
    monitorRunDependencies: function (left) {
      if (left === 0) message.textContent = "Starting…";
    },
    onRuntimeInitialized: function () {
      cover.hidden = true;
      canvas.focus();
    },
    onAbort: function (what) {
      stop("The game stopped (" + what + "). Reload the page to play on: your progress is kept.");
    },
    gameEnded: function () {
      stop("The game has ended. Reload the page to play again.");
    },
    printErr: function (text) {
      console.warn(text);
    },
  };

  function load(source, then) {
    const script = document.createElement("script");
    script.src = source;
    script.onload = then;
    script.onerror = function () {
      stop("The game could not be downloaded. Check the connection and reload the page.");
    };
    document.body.appendChild(script);
  }
  // The data package first: it registers its download before the game's script starts.
  load("game-data.js", function () {
    load("clockout-caper.js");
  });
})();
