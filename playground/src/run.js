// Runs a started program in slices between the browser's other work, so
// that the page stays responsive and Stop takes effect at once. Each
// slice runs instructions until about a frame's worth of time has passed.
const SLICE_MS = 12;

export class RunLoop {
  constructor(session, { onSlice, onEnd }) {
    this.session = session;
    this.onSlice = onSlice;
    this.onEnd = onEnd;
    this.stopped = false;
    this.chunk = 20000;  // instructions per call, adjusted to the host's speed
  }

  start() {
    this.tick();
  }

  stop() {
    if (this.stopped) return;
    this.stopped = true;
    this.session.stop();
    this.onEnd({ state: 'idle', stoppedByUser: true });
  }

  tick() {
    if (this.stopped) return;
    const begin = performance.now();
    let report;
    do {
      report = this.session.run(this.chunk);
    } while (report.state === 'running' && performance.now() - begin < SLICE_MS);
    const spent = performance.now() - begin;
    if (spent < SLICE_MS / 2 && report.state === 'running') this.chunk = Math.min(this.chunk * 2, 5000000);
    this.onSlice(report);
    if (report.state === 'running') {
      setTimeout(() => this.tick(), 0);
    } else {
      this.stopped = true;
      this.onEnd(report);
    }
  }
}
