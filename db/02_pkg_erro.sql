-- Package zepra.pkg_erro: the user text that belongs to a technical message.
CREATE SCHEMA pkg_erro;

-- A technical message containing CHAVE is shown to the user as MENSAGEM.
-- A "%" in a key stands for any text between its parts (a table's or a
-- constraint's name).
CREATE TABLE pkg_erro.traducao_erro (
  chave    varchar(200) PRIMARY KEY,
  mensagem varchar(4000) NOT NULL
);

INSERT INTO pkg_erro.traducao_erro (chave, mensagem) VALUES
  ('23505', 'Registro já cadastrado!'),
  ('duplicate key value', 'Registro já cadastrado!'),
  ('23503', 'Registro em uso por outro cadastro: não pode ser alterado nem excluído.'),
  ('violates foreign key constraint', 'Registro em uso por outro cadastro: não pode ser alterado nem excluído.'),
  ('insert or update on table % violates foreign key constraint',
   'Código informado não está cadastrado: verifique os códigos do registro.'),
  ('23502', 'Campo obrigatório não informado!'),
  ('violates not-null constraint', 'Campo obrigatório não informado!'),
  ('violates check constraint', 'Valor não permitido para o campo!'),
  ('value too long for type', 'Texto maior que o tamanho do campo!'),
  ('invalid input syntax for type', 'Valor inválido para o tipo do campo!'),
  ('invalid input value for', 'Valor inválido para o tipo do campo!'),
  ('out of range', 'Valor fora dos limites do campo!'),
  ('numeric field overflow', 'Valor fora dos limites do campo!'),
  ('date/time field value out of range', 'Data inválida!'),
  ('division by zero', 'Divisão por zero: o cálculo não pode ser feito.'),
  ('has no equivalent in encoding',
   'O texto contém caracteres que o banco de dados não aceita: retire-os ou troque-os e tente novamente.'),
  ('invalid byte sequence for encoding',
   'O texto contém caracteres que o banco de dados não aceita: retire-os ou troque-os e tente novamente.'),
  ('cannot be converted to the client encoding',
   'O texto contém caracteres que o banco de dados não aceita: retire-os ou troque-os e tente novamente.'),
  ('server closed the connection', 'A conexão com o banco de dados foi perdida.'),
  ('no connection to the server', 'A conexão com o banco de dados foi perdida.'),
  ('terminating connection due to administrator command', 'A conexão com o banco de dados foi perdida.'),
  ('could not receive data from server', 'A conexão com o banco de dados foi perdida.'),
  ('could not send data to server', 'A conexão com o banco de dados foi perdida.'),
  ('could not obtain lock on', 'Registro em uso por outro usuário: aguarde e tente novamente.'),
  ('canceling statement due to lock timeout', 'Registro em uso por outro usuário: aguarde e tente novamente.'),
  ('deadlock detected', 'Registro em uso por outro usuário: aguarde e tente novamente.'),
  ('canceling statement due to statement timeout',
   'O banco de dados demorou demais para responder: tente novamente.');

-- The longest matching key wins; an unknown message is shown as it is.
CREATE FUNCTION pkg_erro.mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce(
    (SELECT t.mensagem FROM pkg_erro.traducao_erro t
      WHERE p_mensagem LIKE '%' || replace(replace(t.chave, '\', '\\'), '_', '\_') || '%'
      ORDER BY length(t.chave) DESC LIMIT 1),
    p_mensagem)
$$;
