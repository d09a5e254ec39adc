// Run only by a browser without JavaScript modules (<script nomodule>), which runs none of
// the page's modules: it says what the browser lacks instead of leaving the page blank.
document.getElementById("no-modules").hidden = false;
