// Puts the data folder (progress record, settings store, log) on IndexedDB through IDBFS: it is
// mounted and read in before main starts, so the game finds last session's saves, and written
// back after each durable write and when the page is hidden (a phone may close it any time).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['XDG_DATA_HOME'] = '/data';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('pullpour-data-folder');
  FS.syncfs(true, function (error) {
    if (error) err('pullpour: cannot read the saved data folder from the browser, starting without it: ' + error);
    removeRunDependency('pullpour-data-folder');
  });
});

var ppPersisting = false;
var ppPersistAgain = false;
Module['ppPersistedCount'] = 0;  // copies finished, for the page and its tests
Module['ppPersistDataFolder'] = function () {
  if (ppPersisting) {
    ppPersistAgain = true;
    return;
  }
  ppPersisting = true;
  FS.syncfs(false, function (error) {
    ppPersisting = false;
    if (error) err('pullpour: cannot save the data folder to the browser: ' + error);
    else Module['ppPersistedCount']++;
    if (ppPersistAgain) {
      ppPersistAgain = false;
      Module['ppPersistDataFolder']();
    }
  });
};

addEventListener('pagehide', function () { Module['ppPersistDataFolder'](); });
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') Module['ppPersistDataFolder']();
});
