# A mail server for the tests: STARTTLS required, login required, every mail
# taken is written as mail-<n>.json into the output folder. Prints
# "ready <port>" once it listens on loopback.
import asyncio
import email
import email.header
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

cert, key, outdir, user, password = sys.argv[1:6]
context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(cert, key)


class Handler:
    async def handle_DATA(self, server, session, envelope):
        msg = email.message_from_bytes(envelope.content)
        attachments = []
        for part in msg.walk():
            if part.get_filename():
                attachments.append({"name": part.get_filename(),
                                    "text": part.get_payload(decode=True).decode("cp1252")})
        subject = str(email.header.make_header(email.header.decode_header(msg["Subject"] or "")))
        record = {"from": envelope.mail_from, "to": envelope.rcpt_tos, "subject": subject,
                  "attachments": attachments, "authenticated": bool(session.authenticated)}
        n = len([f for f in os.listdir(outdir) if f.endswith(".json")])
        path = os.path.join(outdir, "mail-%d.json" % n)
        with open(path + ".part", "w") as f:
            json.dump(record, f)
        os.rename(path + ".part", path)
        return "250 OK"


def authenticate(server, session, envelope, mechanism, data):
    ok = (isinstance(data, LoginPassword) and data.login.decode() == user
          and data.password.decode() == password)
    return AuthResult(success=ok)


async def main():
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(Handler(), tls_context=context, require_starttls=True, authenticator=authenticate,
                     auth_require_tls=True, hostname="localhost"),
        "127.0.0.1", 0)
    print("ready", server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


asyncio.run(main())
