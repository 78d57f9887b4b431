// Runs inside the game's script before main: the data folder lives in the page's IndexedDB and is
// read back before the game starts; sound, held by the browser until the player touches the page,
// starts on the first touch's end (the event phones count as the player's wish).
Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("data-folder");
  FS.syncfs(true, function (error) {
    if (error) console.warn("reading the saved progress failed: " + error);
    removeRunDependency("data-folder");
  });
});

(function () {
  function resumeSound() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
  }
  for (const type of ["touchend", "mouseup", "keydown"]) document.addEventListener(type, resumeSound, true);
})();
