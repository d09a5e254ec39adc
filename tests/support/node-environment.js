// Linked before a WebAssembly test program (--pre-js): the program sees the environment of
// the Node.js process that runs it, as a native program sees its own. Emscripten otherwise
// gives it a fixed environment of its own making.
Module["preRun"] = [].concat(Module["preRun"] || [], () => Object.assign(ENV, process.env));
